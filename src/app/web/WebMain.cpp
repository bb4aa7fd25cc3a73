// The web page's program: the game app on the browser backend. main() sets everything up and
// returns; the page then runs one frame per animation frame.
#include <GLES3/gl3.h>

#include <string>

#include "app/App.h"
#include "platform/web/LocalStoragePreferenceBackend.h"
#include "platform/web/WebAutomationBridge.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebTestHook.h"

namespace {

// The page's memory file system: the log and analytics files live there for the session;
// the lasting state is in browser storage.
AppOptions webOptions() {
    AppOptions o;
    o.dataDir = "/data";
    return o;
}

// Where the build packages content/ (the app reports it when the package is empty).
constexpr const char* kContentDir = "/content";

}  // namespace

int main() {
    // Static: they must outlive main(), which returns while the page keeps the loop going.
    static App app(webOptions(), kContentDir);
    static ts::WebPlatform platform(app.engine());
    if (!platform.start()) return 1;
    app.setPreferenceBackend(std::make_unique<ts::LocalStoragePreferenceBackend>());
    if (const std::string why = app.start(); !why.empty()) {
        ts::WebPlatform::showError(("The game could not start: " + why).c_str());
        return 2;
    }

    static ts::WebAutomationBridge automation(app.automation(), app.engine());
    platform.setFrameHooks([] { automation.beforeFrame(); }, [] { automation.afterFrame(); });
    ts::installWebTestHook(app.engine(), automation);

    // Until the renderer lands: the clear colour follows the pointer, so input can be seen.
    app.engine().addRenderHook([] {
        const ts::PointerInput& in = ts::Engine::get().input();
        const glm::vec2 f = in.fraction();
        glViewport(0, 0, in.screenWidth(), in.screenHeight());
        glClearColor(0.2f + 0.6f * f.x, 0.2f + 0.6f * f.y, in.held() ? 0.9f : 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    });

    platform.run();
    return 0;
}
