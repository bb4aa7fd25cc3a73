// The browser tests' page: the players' page plus the automation protocol and the test hook
// (`Module.tallstackDebug`), built from the same objects into build/web/test-dist/.
#include "app/App.h"
#include "app/AppAutomation.h"
#include "app/web/WebPage.h"
#include "platform/web/WebAutomationBridge.h"
#include "platform/web/WebTestHook.h"

namespace {

WebFrameHooks addTestTools(App& app) {
    registerAppAutomation(app);
    static ts::WebAutomationBridge automation(app.automation(), app.engine());
    ts::installWebTestHook(app.engine(), automation);
    return {[] { automation.beforeFrame(); }, [] { automation.afterFrame(); }};
}

}  // namespace

int main() { return runWebPage(addTestTools); }
