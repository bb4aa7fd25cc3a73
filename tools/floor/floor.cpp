// The web page's floor: a WebGL 2 canvas cleared every frame and nothing else, built with the
// game's own flags, so web/figures.mjs can show what the browser and emscripten cost by
// themselves beside what the game adds. A tap changes the colour, marked as the game marks the
// tap that starts its run, so the two are timed the same way.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <GLES3/gl3.h>

#include <cmath>

namespace {

constexpr const char* kCanvas = "#canvas";
bool shown = false;
enum class Tap { None, Down, Taken } tap = Tap::None;

EM_BOOL onTouch(int, const EmscriptenTouchEvent*, void*) {
    if (tap == Tap::None) tap = Tap::Down;
    return EM_TRUE;
}

void frame() {
    if (tap == Tap::Down) {
        tap = Tap::Taken;
        EM_ASM({ performance.mark("tallstack: run started"); });
    }
    if (tap == Tap::Taken) glClearColor(0.95f, 0.8f, 0.2f, 1.0f);
    else glClearColor(0.55f, 0.75f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!shown) {
        shown = true;
        // Quoted, so closure keeps the name the figures read.
        EM_ASM({ window["tallstackFirstFrameMs"] = performance.now(); });
    }
}

}  // namespace

int main() {
    // The game's context attributes (src/platform/web/WebCanvas.cpp), so the clear costs the same.
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_FALSE;
    // The figures run on SwiftShader, where the game's context does not multisample.
    attrs.antialias = EM_FALSE;
    attrs.enableExtensionsByDefault = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
    if (context <= 0) return 1;
    emscripten_webgl_make_context_current(context);
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const double ratio = emscripten_get_device_pixel_ratio();
    emscripten_set_canvas_element_size(kCanvas, static_cast<int>(std::lround(cssW * ratio)),
                                       static_cast<int>(std::lround(cssH * ratio)));
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_main_loop(frame, 0, EM_FALSE);
    return 0;
}
