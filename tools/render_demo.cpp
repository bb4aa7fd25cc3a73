// Renders the demo scene to a PNG, for docs/screenshots and for judging the looks:
//   tallstack_render_demo [--window | --gallery] [OUT.png] [WIDTH HEIGHT]
// Offscreen by default; --window opens the desktop window (e.g. under Xvfb) and captures it;
// --gallery shows every registered model instead of the runner scene.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoScene.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/OffscreenRenderer.h"

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    const bool gallery = argc > 1 && std::strcmp(argv[1], "--gallery") == 0;
    const int first = window || gallery ? 2 : 1;
    const std::string out = argc > first ? argv[first] : TALLSTACK_SOURCE_DIR "/docs/screenshots/renderer-demo.png";
    const int w = argc > first + 2 ? std::atoi(argv[first + 1]) : 720;
    const int h = argc > first + 2 ? std::atoi(argv[first + 2]) : 1280;
    ts::Engine engine;
    engine.log().setEcho(true);  // a window that cannot open says why on stderr
    engine.resources().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    if (gallery) ts::buildModelGallery(engine);
    else ts::buildDemoScene(engine);
    // A few frames so the run cycle and the particle burst are under way.
    constexpr int kFrames = 20;
    if (window) {
        ts::DesktopOptions o;
        o.width = w;
        o.height = h;
        o.maxFrames = kFrames;
        o.screenshotPath = out;
        if (ts::runDesktopWindow(engine, o) != 0) return 1;
    } else {
        std::string error;
        auto offscreen = ts::OffscreenRenderer::create(w, h, error);
        if (!offscreen) {
            std::fprintf(stderr, "no offscreen context: %s\n", error.c_str());
            return 1;
        }
        for (int i = 0; i < kFrames; ++i) {
            engine.frame(1.0f / 60.0f);
            offscreen->render(engine);
        }
        if (!offscreen->writePng(out, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%s: %d draw calls, %d instances, %d triangles\n", out.c_str(), offscreen->renderer().stats().drawCalls,
                    offscreen->renderer().stats().meshInstances, offscreen->renderer().stats().triangles);
    }
    for (const auto& line : engine.log().take()) std::fprintf(stderr, "%s\n", line.text.c_str());
    return 0;
}
