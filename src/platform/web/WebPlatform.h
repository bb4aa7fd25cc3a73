#pragma once
// The browser backend: the canvas's WebGL 2 context and the renderer drawing into it,
// pointer, focus and size changes, vibration for haptics, and the frame loop, which the page
// owns: one engine frame and one picture per animation frame, with the measured time between. (The preference store's browser
// storage is LocalStoragePreferenceBackend, handed to the app.)
#include <functional>
#include <memory>

#include "platform/web/WebCanvas.h"

namespace ts {

class Engine;
class Renderer;
class WebPointerEvents;

class WebPlatform {
public:
    explicit WebPlatform(Engine& engine);
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // Context, renderer, events and vibration. False without WebGL 2; the page then says why.
    bool start();
    // Run around every engine frame (the automation protocol's lines and waits).
    void setFrameHooks(std::function<void()> before, std::function<void()> after);
    // Hands the loop to the page and returns; frames go on after main() has returned.
    void run();

    const WebCanvas& canvas() const { return canvas_; }

    // Shows a message over the page, for faults the player must see (no WebGL 2, a crash).
    static void showError(const char* message);

private:
    static void frameThunk(void* self);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static EM_BOOL onWindowFocus(int type, const EmscriptenFocusEvent* e, void* self);
    void frame();
    void setFocus(bool focused);

    Engine& engine_;
    WebCanvas canvas_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<WebPointerEvents> pointer_;
    std::function<void()> beforeFrame_, afterFrame_;
    double lastFrameMs_ = 0;
    bool focused_ = true;
    bool firstFrameDone_ = false;
};

}  // namespace ts
