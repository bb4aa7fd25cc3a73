/*
 * Owns the framebuffers a picture is drawn into. The order is resize(), bind(), draw, then
 * finish(), which copies the colours to where they can be shown or read. A second framebuffer
 * exists only when the target is multisampled and keeps its own colour; otherwise draw_ itself is
 * read, or is copied to the window. Every method that makes or deletes buffers needs the GL
 * context current.
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>

namespace ts {

namespace {

// Leaves the new buffer bound. Colour and depth must be made with the same sample count, or the
// framebuffer is incomplete.
GLuint renderbuffer(int samples, GLenum format, int w, int h) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
    return rb;
}

}  // namespace

RenderTarget::RenderTarget(int samples, bool ownColour) : ownColour_(ownColour) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::clamp(samples, 0, static_cast<int>(most));
    // One sample is the same as none, so it is folded into 0 for the plain storage call.
    if (samples_ == 1) samples_ = 0;
}

RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
    const GLuint fbos[] = {draw_, resolve_};
    const GLuint rbs[] = {drawColour_, depth_, resolveColour_};
    // GL ignores the name 0, so this also works before the first resize() and when there is no
    // resolve buffer.
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    draw_ = resolve_ = drawColour_ = depth_ = resolveColour_ = 0;
}

void RenderTarget::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Asking for the size it has costs nothing, so a caller may do so each frame.
    if (width == width_ && height == height_) return;
    release();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &draw_);
    glBindFramebuffer(GL_FRAMEBUFFER, draw_);
    drawColour_ = renderbuffer(samples_, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColour_);
    depth_ = renderbuffer(samples_, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (samples_ > 1 && ownColour_) {
        glGenFramebuffers(1, &resolve_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolve_);
        resolveColour_ = renderbuffer(0, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, draw_); }

void RenderTarget::finish(GLuint window) const {
    const GLuint to = ownColour_ ? resolve_ : window;
    if (ownColour_ && !resolve_) return;  // drawn single-sampled into our own buffer already
    glBindFramebuffer(GL_READ_FRAMEBUFFER, draw_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Source and destination rectangles match because GLES 3 resolves multisampled buffers only
    // without scaling or shifting.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace ts
