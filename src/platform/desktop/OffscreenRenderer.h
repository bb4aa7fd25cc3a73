#pragma once
// Renders without a window: a GLES 3 context from EGL's surfaceless platform (Mesa) drawing
// into its own framebuffer, read back as pixels or a PNG. Under LIBGL_ALWAYS_SOFTWARE=1 the
// pictures are the same on every run.
#include <memory>
#include <string>

#include "platform/render/Pixels.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace ts {

class Engine;

class OffscreenRenderer {
public:
    // nullptr, with `error` saying why, when no EGL device gives a GLES 3 context.
    // `samples` > 1 smooths edges with multisampling.
    static std::unique_ptr<OffscreenRenderer> create(int width, int height, std::string& error, int samples = 4);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void resize(int width, int height);
    // Draws the engine's current state; the engine's screen (pointer and canvas) becomes this size.
    void render(Engine& engine);
    // As the window and the page draw: nothing when the picture would be the same (false).
    bool renderIfChanged(Engine& engine);
    Pixels read();
    bool writePng(const std::string& path, std::string& error);

    int width() const { return target_->width(); }
    int height() const { return target_->height(); }
    const Renderer& renderer() const { return *renderer_; }

private:
    struct Egl;
    OffscreenRenderer() = default;
    void makeCurrent();
    bool draw(Engine& engine, bool onlyIfChanged);

    std::unique_ptr<Egl> egl_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<Renderer> renderer_;
};

// One picture of the engine's current state as a PNG, through a context kept for the whole
// process (so particles and animations carry on between shots). False with `error` set when
// there is no EGL device or the file cannot be written.
bool renderOffscreenPng(Engine& engine, const std::string& path, int width, int height, std::string* error = nullptr);
// The same picture, kept in memory.
bool renderOffscreen(Engine& engine, int width, int height, Pixels& out, std::string* error = nullptr);

}  // namespace ts
