#include "platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/GameTime.h"
#include "platform/DebugLog.h"
#include "platform/PointerInput.h"
#include "platform/Engine.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"
#include "platform/web/WebPointerEvents.h"
#include "platform/web/WebVibration.h"
#include "platform/services/Services.h"

// The shell page hides its loading screen here and notes the time for the load figure.
EM_JS(void, ts_first_frame_shown, (), {
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});

EM_JS(void, ts_show_error, (const char* message), {
    var text = UTF8ToString(message);
    if (Module["showError"]) Module["showError"](text);
    else console.error(text);
});

namespace ts {

WebPlatform::WebPlatform(Engine& engine) : engine_(engine) {}

WebPlatform::~WebPlatform() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

void WebPlatform::showError(const char* message) { ts_show_error(message); }

bool WebPlatform::start() {
    if (!canvas_.createContext()) {
        showError("This browser cannot show the game: it has no WebGL 2.");
        return false;
    }
    engine_.input().setScreenSize(canvas_.width(), canvas_.height());
    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->ok()) engine_.log().error("renderer: " + renderer_->error());
    pointer_ = std::make_unique<WebPointerEvents>(engine_.input(), canvas_);

    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onWindowFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onWindowFocus);
    engine_.services().haptics.setBackend(vibrate);
    return true;
}

void WebPlatform::setFrameHooks(std::function<void()> before, std::function<void()> after) {
    beforeFrame_ = std::move(before);
    afterFrame_ = std::move(after);
}

void WebPlatform::run() {
    lastFrameMs_ = emscripten_get_now();
    // Animation frames: the display's own rate, paused by the browser while the page is hidden.
    emscripten_set_main_loop_arg(frameThunk, this, 0, EM_FALSE);
}

void WebPlatform::frameThunk(void* self) { static_cast<WebPlatform*>(self)->frame(); }

void WebPlatform::frame() {
    const double now = emscripten_get_now();
    const float dt = static_cast<float>((now - lastFrameMs_) / 1000.0);
    lastFrameMs_ = now;
    // Polled each frame: orientation changes, browser bars and zoom all settle the size at
    // different moments after their events, and this is a single cheap layout read.
    if (canvas_.fitToPage()) engine_.input().setScreenSize(canvas_.width(), canvas_.height());
    if (beforeFrame_) beforeFrame_();
    engine_.frame(dt);
    // Straight into the canvas. A frame that would draw the same picture, or one the game
    // does not want drawn, draws nothing, and the page keeps showing the last one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (engine_.time().drawsThisFrame()) renderer_->renderIfChanged(engine_, canvas_.width(), canvas_.height());
    if (afterFrame_) afterFrame_();
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        ts_first_frame_shown();
        // The page's clock starts with the navigation: this is the whole load.
        engine_.log().info("web: first frame drawn " + std::to_string(static_cast<int>(now)) +
                           " ms after the page began loading");
    }
}

void WebPlatform::setFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    engine_.setFocus(focused);  // losing focus flushes the preferences
}

EM_BOOL WebPlatform::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    // A hidden page may never come back (the tab is closed, the phone kills the browser).
    static_cast<WebPlatform*>(self)->setFocus(!e->hidden);
    return EM_FALSE;
}

EM_BOOL WebPlatform::onWindowFocus(int type, const EmscriptenFocusEvent*, void* self) {
    static_cast<WebPlatform*>(self)->setFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

}  // namespace ts
