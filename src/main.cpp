// The desktop binary: the shared app, a GLFW window, and offscreen screenshots.
#include "app/App.h"
#include "app/AppMain.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/OffscreenRenderer.h"

namespace {

constexpr ScreenSize kShotSize{720, 1280};

// `screenshot FILE`: the current frame, drawn offscreen, as a PNG.
void registerScreenshot(App& app) {
    const bool drawing = app.options().offscreen;
    const ScreenSize shot = app.options().size.value_or(kShotSize);
    if (drawing) app.engine().input().setScreenSize(shot.width, shot.height);
    app.automation().registerCommand("screenshot", [&app, drawing, shot](const ts::CommandArgs& a) {
        if (!drawing) return ts::CommandResult::fail("headless runs draw nothing: run with --offscreen");
        if (a.size() != 1) return ts::CommandResult::fail("usage: screenshot FILE");
        std::string error;
        if (!ts::renderOffscreenPng(app.engine(), a[0], shot.width, shot.height, &error))
            return ts::CommandResult::fail("screenshot " + a[0] + ": " + error);
        return ts::CommandResult::ok();
    });
}

}  // namespace

int main(int argc, char** argv) {
    AppBuild build{TALLSTACK_VERSION, TALLSTACK_CONTENT_DIR, {}, {}};
    build.runWindow = [](App& app) {
        ts::DesktopOptions window;
        if (const auto& size = app.options().size) {
            window.width = size->width;
            window.height = size->height;
        }
        return ts::runDesktopWindow(app.engine(), window);
    };
    build.setup = registerScreenshot;
    return runApp(argc, argv, build);
}
