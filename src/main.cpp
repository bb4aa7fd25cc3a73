// The desktop binary: the shared app, a GLFW window, and offscreen screenshots.
#include "app/App.h"
#include "app/AppMain.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/OffscreenRenderer.h"

namespace {

constexpr int kShotWidth = 720, kShotHeight = 1280;

// `screenshot FILE`: the current frame, drawn offscreen, as a PNG.
void registerScreenshot(App& app) {
    const bool drawing = app.options().offscreen;
    if (drawing) app.engine().input().setScreenSize(kShotWidth, kShotHeight);
    app.automation().registerCommand("screenshot", [&app, drawing](const ts::CommandArgs& a) {
        if (!drawing) return ts::CommandResult::fail("headless runs draw nothing: run with --offscreen");
        if (a.size() != 1) return ts::CommandResult::fail("usage: screenshot FILE");
        std::string error;
        if (!ts::renderOffscreenPng(app.engine(), a[0], kShotWidth, kShotHeight, &error))
            return ts::CommandResult::fail("screenshot " + a[0] + ": " + error);
        return ts::CommandResult::ok();
    });
}

}  // namespace

int main(int argc, char** argv) {
    AppBuild build{TALLSTACK_VERSION, TALLSTACK_CONTENT_DIR, {}, {}};
    build.runWindow = [](App& app) { return ts::runDesktopWindow(app.engine()); };
    build.setup = registerScreenshot;
    return runApp(argc, argv, build);
}
