#include "platform/web/WebTestHook.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Engine.h"

EM_JS(void, ts_define_test_hook, (), {
    Module.tallstackDebug = {
        state: function() { return JSON.parse(Module.ccall("ts_debug_state", "string", [], [])); },
        setPref: function(key, text) { Module.ccall("ts_debug_set_pref", null, ["string", "string"], [key, String(text)]); },
        haptic: function(kind) { return !!Module.ccall("ts_debug_haptic", "number", ["string"], [kind]); },
        pref: function(key) {
            if (!Module.ccall("ts_debug_has_pref", "number", ["string"], [key])) return null;
            return Module.ccall("ts_debug_pref", "string", ["string"], [key]);
        }
    };
});

namespace ts {

namespace {
struct TestHook {
    Engine* engine = nullptr;
    long presses = 0, releases = 0;
    std::string answer;
};
TestHook hook;
}  // namespace

void installWebTestHook(Engine& engine) {
    hook.engine = &engine;
    // Presses and releases last one frame; counting them lets the test see a tap it did not catch.
    engine.addInputHook([] {
        const PointerInput& in = hook.engine->input();
        hook.presses += in.pressedThisFrame();
        hook.releases += in.releasedThisFrame();
    });
    ts_define_test_hook();
}

}  // namespace ts

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ts_debug_state() {
    using ts::hook;
    const ts::PointerInput& in = hook.engine->input();
    char text[256];
    std::snprintf(text, sizeof text,
                  "{\"frame\":%llu,\"width\":%d,\"height\":%d,\"held\":%s,\"x\":%.1f,\"y\":%.1f,"
                  "\"presses\":%ld,\"releases\":%ld}",
                  static_cast<unsigned long long>(hook.engine->time().frameCount()), in.screenWidth(),
                  in.screenHeight(), in.held() ? "true" : "false", in.position().x, in.position().y, hook.presses,
                  hook.releases);
    hook.answer = text;
    return hook.answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void ts_debug_set_pref(const char* key, const char* text) {
    ts::hook.engine->prefs().setString(key, text);
}

// Pulses the haptic kind of that name (as hapticName gives it); 0 for an unknown name.
EMSCRIPTEN_KEEPALIVE int ts_debug_haptic(const char* name) {
    for (int k = 0; k <= static_cast<int>(ts::HapticKind::Failure); ++k) {
        const auto kind = static_cast<ts::HapticKind>(k);
        if (std::strcmp(ts::hapticName(kind), name) != 0) continue;
        ts::hook.engine->services().haptics.pulse(kind);
        return 1;
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE int ts_debug_has_pref(const char* key) { return ts::hook.engine->prefs().hasKey(key); }

EMSCRIPTEN_KEEPALIVE const char* ts_debug_pref(const char* key) {
    ts::hook.answer = ts::hook.engine->prefs().getString(key);
    return ts::hook.answer.c_str();
}

}  // extern "C"
