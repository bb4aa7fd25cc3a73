#pragma once
// The portrait canvas the UI is laid out on, scaled to fit any screen.
// One uniform scale s = min(W / 1080, H / 1920) maps canvas units to pixels; the canvas is
// then W / s by H / s units, so the reference always fits and the longer side gets the extra
// room. Origin bottom-left, in pixels and in canvas units alike.
#include <glm/vec2.hpp>

namespace ts {

struct Canvas {
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // Pixels per canvas unit on a screen of w x h pixels.
    static float scale(int w, int h);
    // The canvas size in units on that screen.
    static glm::vec2 size(int w, int h);
    static glm::vec2 pixelsToCanvas(glm::vec2 px, int w, int h) { return px / scale(w, h); }
    static glm::vec2 canvasToPixels(glm::vec2 c, int w, int h) { return c * scale(w, h); }
    // The canvas of the current screen (the pointer's screen size); the reference without an engine.
    static glm::vec2 currentSize();
};

}  // namespace ts
