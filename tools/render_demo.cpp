// Renders the demo scene offscreen to a PNG, for docs/screenshots and for judging the looks:
//   tallstack_render_demo [OUT.png] [WIDTH HEIGHT]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DemoScene.h"
#include "platform/Engine.h"
#include "platform/desktop/OffscreenRenderer.h"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : TALLSTACK_SOURCE_DIR "/docs/screenshots/renderer-demo.png";
    const int w = argc > 3 ? std::atoi(argv[2]) : 720, h = argc > 3 ? std::atoi(argv[3]) : 1280;
    ts::Engine engine;
    engine.resources().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    ts::buildDemoScene(engine);
    std::string error;
    auto offscreen = ts::OffscreenRenderer::create(w, h, error);
    if (!offscreen) {
        std::fprintf(stderr, "no offscreen context: %s\n", error.c_str());
        return 1;
    }
    // A few frames so the run cycle and the particle burst are under way.
    for (int i = 0; i < 20; ++i) {
        engine.frame(1.0f / 60.0f);
        offscreen->render(engine);
    }
    if (!offscreen->writePng(out, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const auto& line : engine.log().take()) std::fprintf(stderr, "%s\n", line.text.c_str());
    std::printf("%s: %d draw calls, %d instances\n", out.c_str(), offscreen->renderer().stats().drawCalls,
                offscreen->renderer().stats().meshInstances);
    return 0;
}
