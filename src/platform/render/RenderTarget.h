#pragma once
// Where a frame is drawn: a framebuffer of our own, multisampled when asked, whose picture
// is then resolved into a plain colour buffer of ours (offscreen) or into the window's.
#include "platform/render/Gl.h"

namespace ts {

class RenderTarget {
public:
    // `samples` is clamped to what the context offers; `ownColour` keeps a single-sampled
    // colour buffer to resolve into and read back (offscreen), else finish() shows it in `window`.
    RenderTarget(int samples, bool ownColour);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void resize(int width, int height);
    // Binds the framebuffer to draw the frame into.
    void bind() const;
    // Resolves the frame: into our colour buffer, or into framebuffer `window` (0: the default).
    void finish(GLuint window = 0) const;
    // The framebuffer holding the finished picture, for glReadPixels.
    GLuint readFramebuffer() const { return resolve_ ? resolve_ : draw_; }
    int samples() const { return samples_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    int samples_ = 0, width_ = 0, height_ = 0;
    bool ownColour_;
    GLuint draw_ = 0, drawColour_ = 0, depth_ = 0, resolve_ = 0, resolveColour_ = 0;
};

}  // namespace ts
