#pragma once
// Touch (the first finger down, until it lifts) and the left mouse button, queued into the
// engine's one pointer in drawing-buffer pixels with the origin at the bottom left.
#include <emscripten/html5.h>
#include <glm/vec2.hpp>

namespace ts {

class PointerInput;
class WebCanvas;

class WebPointerEvents {
public:
    WebPointerEvents(PointerInput& input, const WebCanvas& canvas);
    ~WebPointerEvents();
    WebPointerEvents(const WebPointerEvents&) = delete;
    WebPointerEvents& operator=(const WebPointerEvents&) = delete;

private:
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
    glm::vec2 toPixels(long clientX, long clientY) const;

    PointerInput& input_;
    const WebCanvas& canvas_;
    static constexpr int kNoTouch = -1;
    int touchId_ = kNoTouch;
    bool mouseDown_ = false;
};

}  // namespace ts
