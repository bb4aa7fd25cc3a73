#pragma once
// The portrait canvas the UI is laid out on. The reference is 1080 x 1920; the canvas
// is scaled by s = min(W / 1080, H / 1920) and its logical size is (W / s, H / s), so
// one axis keeps the reference length and the other grows: controls anchored to an
// edge reach the real screen edge on any aspect ratio. Canvas and screen share the
// origin at the bottom-left.
#include <glm/vec2.hpp>

namespace ts {

class Canvas {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // A screen of w x h pixels (sizes below one pixel count as one: a minimised window).
    Canvas(int screenWidth, int screenHeight);
    // The engine's screen, or the reference screen when no engine runs.
    static Canvas current();

    float scale() const { return scale_; }
    glm::vec2 size() const { return size_; }
    glm::vec2 toScreen(glm::vec2 canvasPoint) const { return canvasPoint * scale_; }
    glm::vec2 toCanvas(glm::vec2 screenPixel) const { return screenPixel / scale_; }

private:
    float scale_;
    glm::vec2 size_;
};

}  // namespace ts
