/*
 * Steps the engine by a constant time step instead of the clock, with the script feeder called
 * before and after each frame.
 */
#include "app/HeadlessRunner.h"

#include "app/App.h"
#include "app/ScriptFeeder.h"

int runHeadless(App& app, std::istream& script) {
    const int status = runHeadless(app.automation(), app.engine(), script);
    app.engine().quit();  // the quit moment and the last flush, as when a window closes
    return status;
}

int runHeadless(ts::AutomationProtocol& protocol, ts::Engine& engine, std::istream& script) {
    constexpr float kFrame = 1.0f / 60.0f;
    ScriptFeeder feeder(protocol, engine, &script);
    for (;;) {
        feeder.beforeFrame();
        // Tested after beforeFrame, so a quit or script end that shows up there runs no further
        // frame.
        if (engine.quitRequested() || feeder.finished()) break;
        engine.frame(kFrame);
        feeder.afterFrame();
    }
    return protocol.failures() > 0 ? 1 : 0;
}
