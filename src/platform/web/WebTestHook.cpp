#include "platform/web/WebTestHook.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "platform/PointerInput.h"
#include "platform/web/WebAutomationBridge.h"
#include "platform/services/Services.h"

// run() resolves once its line and every line before it are done; replies are JSON lines.
// A line that cannot cross into the game as it is (too long for the call's stack copy, or with
// a lone surrogate, which has no UTF-8 form and would arrive as another character) is refused
// there, and fails in its place with the reason.
EM_JS(void, ts_define_test_hook, (), {
    var call = Module["ccall"];
    var maxLineBytes = 65536;
    function loneSurrogate(s) {
        for (var i = 0; i < s.length; ++i) {
            var c = s.charCodeAt(i);
            if (c < 0xD800 || c > 0xDFFF) continue;
            var next = i + 1 < s.length ? s.charCodeAt(i + 1) : 0;
            if (c > 0xDBFF || next < 0xDC00 || next > 0xDFFF) return i;
            ++i;
        }
        return -1;
    }
    function lineFault(line) {
        var bytes = lengthBytesUTF8(line);
        if (bytes > maxLineBytes) return "line of " + bytes + " bytes; a line has at most " + maxLineBytes;
        var at = loneSurrogate(line);
        if (at >= 0) return "character " + (at + 1) + " is a lone UTF-16 surrogate, which is not text";
        return "";
    }
    Module["tallstackDebug"] = {
        "state": function() { return JSON.parse(call("ts_debug_state", "string", [], [])); },
        "haptic": function(kind) { return !!call("ts_debug_haptic", "number", ["string"], [kind]); },
        // The page's audio: "suspended" until a gesture lets it start, "running", or "none".
        "audio": function() { return Module["tsAudio"] ? Module["tsAudio"].ctx.state : "none"; },
        // As a phone call does; the audio's names do not survive closure, so the test comes here.
        "suspendAudio": function() { return Module["tsAudio"].ctx.suspend(); },
        "run": function(line) {
            line = String(line);
            var fault = lineFault(line);
            if (fault) call("ts_automation_refuse", null, ["string"], [fault]);
            else call("ts_automation_push", null, ["string"], [line]);
            return new Promise(function(resolve) {
                (function poll() {
                    if (!call("ts_automation_idle", "number", [], [])) return requestAnimationFrame(poll);
                    var text = call("ts_automation_take", "string", [], []);
                    resolve(text.split("\n").filter(function(l) { return l; }).map(function(l) { return JSON.parse(l); }));
                })();
            });
        }
    };
});

namespace ts {

namespace {
struct TestHook {
    Engine* engine = nullptr;
    WebAutomationBridge* automation = nullptr;
    long presses = 0, releases = 0;
    std::string answer;
};
TestHook hook;
}  // namespace

void installWebTestHook(Engine& engine, WebAutomationBridge& automation) {
    hook.engine = &engine;
    hook.automation = &automation;
    // Presses and releases last one frame; counting them lets the test see a tap it did not catch.
    // Raw: what the browser delivered, whether the UI or the steering takes it.
    engine.addInputHook([] {
        const PointerInput& in = hook.engine->input();
        hook.presses += in.rawPressedThisFrame();
        hook.releases += in.rawReleasedThisFrame();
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
                  "{\"frame\":%llu,\"width\":%d,\"height\":%d,\"held\":%s,\"ui\":%s,\"x\":%.1f,\"y\":%.1f,"
                  "\"presses\":%ld,\"releases\":%ld}",
                  static_cast<unsigned long long>(hook.engine->time().frameCount()), in.screenWidth(),
                  in.screenHeight(), in.rawHeld() ? "true" : "false", in.claimedByUi() ? "true" : "false",
                  in.position().x, in.position().y, hook.presses, hook.releases);
    hook.answer = text;
    return hook.answer.c_str();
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

EMSCRIPTEN_KEEPALIVE void ts_automation_push(const char* line) { ts::hook.automation->push(line); }

EMSCRIPTEN_KEEPALIVE void ts_automation_refuse(const char* why) { ts::hook.automation->refuse(why); }

EMSCRIPTEN_KEEPALIVE int ts_automation_idle() { return ts::hook.automation->idle(); }

EMSCRIPTEN_KEEPALIVE const char* ts_automation_take() {
    ts::hook.answer = ts::hook.automation->takeReplies();
    return ts::hook.answer.c_str();
}

}  // extern "C"
