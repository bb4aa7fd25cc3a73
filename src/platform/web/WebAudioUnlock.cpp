#include "platform/web/WebAudioUnlock.h"

#include <emscripten/emscripten.h>

// AL is emscripten's OpenAL state; its current context holds the page's AudioContext.
EM_JS(void, ts_resume_audio_on_gestures, (), {
    var resume = function() {
        var ctx = typeof AL !== "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx : null;
        if (ctx && ctx.state !== "running") ctx.resume();
    };
    ["touchend", "pointerup", "mousedown", "keydown"].forEach(function(e) { document.addEventListener(e, resume, true); });
});

namespace ts {

void resumeAudioOnGestures() { ts_resume_audio_on_gestures(); }

}  // namespace ts
