/*
 * Listens on the document in the capture phase, ahead of handlers on the elements inside it.
 */
#include "platform/web/WebAudioUnlock.h"

#include <emscripten/emscripten.h>

// The page's AudioContext is its audio output's (WebAudioOutput.cpp).
EM_JS(void, ts_resume_audio_on_gestures, (), {
    var resume = function() {
        // Looked up at each gesture, so the listeners may be added before the audio output opens.
        var ctx = Module["tsAudio"] ? Module["tsAudio"].ctx : null;
        if (ctx && ctx.state !== "running") ctx.resume();
    };
    ["touchend", "pointerup", "mousedown", "keydown"].forEach(function(e) { document.addEventListener(e, resume, true); });
});

namespace ts {

void resumeAudioOnGestures() { ts_resume_audio_on_gestures(); }

}  // namespace ts
