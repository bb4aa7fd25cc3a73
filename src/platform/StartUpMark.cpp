/*
 * Hands the moment to JavaScript, where UTF8ToString turns the C pointer into a string; other
 * builds compile an empty body.
 */
#include "platform/StartUpMark.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

EM_JS(void, ts_mark_start_up, (const char* moment), { performance.mark("tallstack: " + UTF8ToString(moment)); });
#endif

namespace ts {

void markStartUp([[maybe_unused]] const char* moment) {
#ifdef __EMSCRIPTEN__
    ts_mark_start_up(moment);
#endif
}

}  // namespace ts
