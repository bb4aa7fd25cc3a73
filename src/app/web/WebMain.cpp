// The web page's program: the engine on the browser backend. main() sets everything up and
// returns; the page then calls one frame per animation frame.
#include <GLES3/gl3.h>

#include "platform/Engine.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebTestHook.h"

int main() {
    // Static: they must outlive main(), which returns while the page keeps the loop going.
    static ts::Engine engine;
    static ts::WebPlatform platform(engine);
    if (!platform.start()) return 1;

    engine.scenes().registerScene(0, "Start", [] {});
    engine.scenes().loadSceneNow(0);

    // Until the renderer lands: the clear colour follows the pointer, so input can be seen.
    engine.addRenderHook([] {
        const ts::PointerInput& in = ts::Engine::get().input();
        const glm::vec2 f = in.fraction();
        glViewport(0, 0, in.screenWidth(), in.screenHeight());
        glClearColor(0.2f + 0.6f * f.x, 0.2f + 0.6f * f.y, in.held() ? 0.9f : 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    });

    ts::installWebTestHook(engine);
    platform.run();
    return 0;
}
