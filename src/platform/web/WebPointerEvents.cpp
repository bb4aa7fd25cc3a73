#include "platform/web/WebPointerEvents.h"

#include "platform/PointerInput.h"
#include "platform/web/WebCanvas.h"

namespace ts {

namespace {
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;
}

namespace {

// Hooks (self set) or unhooks (self null) every pointer event the game follows.
void listen(WebPointerEvents* self, em_touch_callback_func onTouch, em_mouse_callback_func onMouse) {
    const char* c = WebCanvas::kSelector;
    emscripten_set_touchstart_callback(c, self, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(c, self, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(c, self, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(c, self, EM_FALSE, onTouch);
    // Moves and the release are followed on the window, so a drag that leaves the canvas still ends.
    emscripten_set_mousedown_callback(c, self, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback(kWindow, self, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(kWindow, self, EM_FALSE, onMouse);
}

}  // namespace

WebPointerEvents::WebPointerEvents(PointerInput& input, const WebCanvas& canvas) : input_(input), canvas_(canvas) {
    listen(this, onTouch, onMouse);
}

WebPointerEvents::~WebPointerEvents() { listen(nullptr, nullptr, nullptr); }

// The shell page pins the canvas to the window's top-left corner, so client coordinates are
// canvas coordinates, for events on the window too.
glm::vec2 WebPointerEvents::toPixels(long clientX, long clientY) const {
    const double s = canvas_.pixelsPerCssPixel();
    return {static_cast<float>(clientX * s), static_cast<float>(canvas_.height() - clientY * s)};
}

EM_BOOL WebPointerEvents::onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto& self = *static_cast<WebPointerEvents*>(user);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const glm::vec2 px = self.toPixels(t.clientX, t.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (self.touchId_ != kNoTouch) continue;  // one finger steers; later ones are ignored
            self.touchId_ = t.identifier;
            self.input_.queuePress(px);
        } else if (t.identifier == self.touchId_) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                self.input_.queueMove(px);
            } else {
                self.input_.queueMove(px);
                self.input_.queueRelease();
                self.touchId_ = kNoTouch;
            }
        }
    }
    // Consumed: no scrolling, no zoom, and no emulated mouse events doubling the touch.
    return EM_TRUE;
}

EM_BOOL WebPointerEvents::onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto& self = *static_cast<WebPointerEvents*>(user);
    if (self.touchId_ != kNoTouch) return EM_FALSE;
    const glm::vec2 px = self.toPixels(e->clientX, e->clientY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e->button != 0) return EM_FALSE;
            self.mouseDown_ = true;
            self.input_.queuePress(px);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            self.input_.queueMove(px);
            return EM_FALSE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (e->button != 0 || !self.mouseDown_) return EM_FALSE;
            self.mouseDown_ = false;
            self.input_.queueMove(px);
            self.input_.queueRelease();
            return EM_FALSE;
        default:
            return EM_FALSE;
    }
}

}  // namespace ts
