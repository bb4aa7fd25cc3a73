#include "platform/web/WebStoreHandover.h"

#include <emscripten/emscripten.h>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"

namespace ts {

namespace {
Engine* handoverEngine = nullptr;
}

void installStoreHandover(Engine& engine) { handoverEngine = &engine; }

}  // namespace ts

extern "C" EMSCRIPTEN_KEEPALIVE void ts_store_release() {
    ts::Engine* engine = ts::handoverEngine;
    if (!engine) return;
    // As when the page is hidden: the game pauses and saves. Then no frame runs again here.
    engine->setFocus(false);
    if (engine->prefs().dirty()) engine->prefs().flush();
    ts::handoverEngine = nullptr;
    emscripten_pause_main_loop();
}
