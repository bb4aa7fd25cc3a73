// The desktop binary: the shared app, a GLFW window, and offscreen screenshots.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <optional>

#include "app/App.h"
#include "app/AppMain.h"
#include "app/LevelWatch.h"
#include "platform/DebugLog.h"
#include "platform/PointerInput.h"
#include "platform/audio/OpenAlOutput.h"
#include "platform/desktop/CurlTransport.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/OffscreenRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr ScreenSize kShotSize{720, 1280};

// `screenshot FILE`: the current frame, drawn offscreen, as a PNG.
void registerScreenshot(App& app) {
    const bool drawing = app.options().offscreen;
    const ScreenSize shot = app.options().size.value_or(kShotSize);
    // Headless, --size is the screen the UI is laid out on (the layout check plays each phone's).
    if (drawing || app.options().size) app.engine().input().setScreenSize(shot.width, shot.height);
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
    const Clock::time_point started = Clock::now();
    AppBuild build{TALLSTACK_VERSION, TALLSTACK_CONTENT_DIR, {}, {}, {}, {}};
    build.runWindow = [started](App& app) {
        ts::DesktopOptions window;
        if (const auto& size = app.options().size) {
            window.width = size->width;
            window.height = size->height;
        }
        if (const auto msaa = app.options().msaa) window.samples = static_cast<int>(std::min<uint64_t>(*msaa, 64));
        if (!app.options().dataDir.empty()) window.programCacheFile = app.options().dataDir + "/program-binaries.bin";
        const std::optional<uint64_t> quitAfter = app.options().quitAfter;
        if (quitAfter) window.maxFrames = static_cast<int>(std::clamp<uint64_t>(*quitAfter, 1, INT_MAX));
        window.firstFrameShown = [&app, started, print = quitAfter.has_value()] {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
            const std::string line = "first frame shown " + std::to_string(ms) + " ms after start";
            app.engine().log().info("desktop: " + line);
            if (print) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            }
            // The device and the synthesis take a while: not before the player sees the game.
            ts::startSound(app.engine(), false);
        };
        return ts::runDesktopWindow(app.engine(), window);
    };
    // The desktop's own parts: the web build has neither screenshots nor file watching.
    build.setup = [](App& app) {
        registerScreenshot(app);
        if (app.options().watch) LevelWatch::install(app.engine(), app.automation());
    };
    build.drawOffscreen = [](ts::Engine& engine, int width, int height, ts::Pixels& out, std::string& error) {
        return ts::renderOffscreen(engine, width, height, out, &error);
    };
    build.liveTransport = [] { return std::make_unique<ts::CurlTransport>(); };
    return runApp(argc, argv, build);
}
