#pragma once
// Draws an engine's scene and UI with OpenGL ES 3.0 (WebGL 2), one frame per render():
// sky gradient, lit opaque meshes batched into instanced draws, blob shadows, blended
// meshes back to front, world labels, then the UI canvas. Desktop, web and offscreen use it
// alike; it needs a current GL context for its whole life.
#include <memory>
#include <string>

#include "platform/render/ProgramBinaryCache.h"
#include "platform/render/RenderStats.h"

namespace ts {

class Engine;

class Renderer {
public:
    // `programs`, when given, keeps the shaders' linked programs between runs (it must
    // outlive the constructor only).
    explicit Renderer(ProgramBinaryCache* programs = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when a shader failed to build (error() says why); render() then only clears.
    bool ok() const;
    const std::string& error() const;

    // One picture of the engine's current state into the bound framebuffer of w x h pixels.
    // Animations and particles advance by the engine's frame time once per engine frame.
    void render(Engine& engine, int width, int height);
    // The same, but no GL call at all when the picture would be the last one drawn again
    // (a window or canvas then keeps showing it); true when it drew.
    bool renderIfChanged(Engine& engine, int width, int height);
    const RenderStats& stats() const;
    size_t liveParticles() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ts
