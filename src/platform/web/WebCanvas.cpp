#include "platform/web/WebCanvas.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/render/SoftwareRenderer.h"

// The GPU's name, as the shell page's probe context read it (web/index.html).
EM_JS(void, ts_gl_renderer, (char* out, int size), { stringToUTF8(String(Module["glRenderer"] || ""), out, size); });

namespace ts {

bool WebCanvas::createContext() {
    char renderer[256];
    ts_gl_renderer(renderer, sizeof renderer);
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;  // opaque: the page behind never shows through, and compositing is cheaper
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_FALSE;
    // A phone's GPU resolves samples in its tile memory, nearly free; a software GPU pays for
    // every one on the CPU.
    attrs.antialias = isSoftwareRenderer(renderer) ? EM_FALSE : EM_TRUE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
    // WebGL 2 has what the renderer needs; turning every extension on costs start-up time.
    attrs.enableExtensionsByDefault = EM_FALSE;
    context_ = emscripten_webgl_create_context(kSelector, &attrs);
    if (context_ <= 0) return false;
    emscripten_webgl_make_context_current(context_);
    fitToPage();
    return true;
}

bool WebCanvas::fitToPage() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kSelector, &cssW, &cssH);
    const double ratio = emscripten_get_device_pixel_ratio();
    if (cssW == cssWidth_ && cssH == cssHeight_ && ratio == ratio_) return false;
    cssWidth_ = cssW;
    cssHeight_ = cssH;
    ratio_ = ratio;
    width_ = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    height_ = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    // Setting the size, even to the same one, makes a new drawing buffer: the shell page
    // already sized it for the first frame.
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kSelector, &w, &h);
    if (w != width_ || h != height_) emscripten_set_canvas_element_size(kSelector, width_, height_);
    scale_ = cssW > 0 ? width_ / cssW : ratio;
    return true;
}

}  // namespace ts
