#pragma once
// The page's canvas and its WebGL 2 context. The drawing buffer follows the canvas's CSS size
// times the device pixel ratio, so the game draws at the screen's own resolution.
#include <emscripten/html5.h>

namespace ts {

class WebCanvas {
public:
    static constexpr const char* kSelector = "#canvas";

    // False when the browser offers no WebGL 2 (the renderer's shaders are GLSL ES 3.00).
    bool createContext();
    // Matches the drawing buffer to CSS size x device pixel ratio; true when it changed.
    bool fitToPage();

    int width() const { return width_; }
    int height() const { return height_; }
    // Drawing-buffer pixels per CSS pixel, for event positions.
    double pixelsPerCssPixel() const { return scale_; }

private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    double cssWidth_ = -1, cssHeight_ = -1, ratio_ = -1;
    double scale_ = 1;
    int width_ = 1, height_ = 1;
};

}  // namespace ts
