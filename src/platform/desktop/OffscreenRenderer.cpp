#include "platform/desktop/OffscreenRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/Engine.h"
#include "platform/render/FramebufferCapture.h"
#include "platform/render/Gl.h"
#include "platform/render/ImageFile.h"

namespace ts {

struct OffscreenRenderer::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

namespace {

std::string eglProblem(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height, std::string& error, int samples) {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return nullptr;
    }
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) {
        error = "EGL lacks eglGetPlatformDisplayEXT";
        return nullptr;
    }
    auto egl = std::make_unique<Egl>();
    egl->display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (egl->display == EGL_NO_DISPLAY || !eglInitialize(egl->display, &major, &minor)) {
        error = eglProblem("eglInitialize");
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = eglProblem("eglBindAPI(GLES)");
        return nullptr;
    }
    const EGLint attribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // No config: the context only ever draws into framebuffers of its own.
    egl->context = eglCreateContext(egl->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attribs);
    if (egl->context == EGL_NO_CONTEXT) {
        error = eglProblem("eglCreateContext(GLES 3)");
        return nullptr;
    }
    if (!eglMakeCurrent(egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl->context)) {
        error = eglProblem("eglMakeCurrent");
        eglDestroyContext(egl->display, egl->context);
        return nullptr;
    }
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    r->egl_ = std::move(egl);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    r->samples_ = std::clamp(samples, 0, static_cast<int>(maxSamples));
    r->width_ = std::max(width, 1);
    r->height_ = std::max(height, 1);
    r->makeTargets();
    r->renderer_ = std::make_unique<Renderer>();
    if (!r->renderer_->ok()) {
        error = "renderer: " + r->renderer_->error();
        return nullptr;
    }
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    if (!egl_) return;
    makeCurrent();
    renderer_.reset();
    freeTargets();
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(egl_->display, egl_->context);
    // The display stays initialised: other contexts in the process may share it.
}

void OffscreenRenderer::makeCurrent() { eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context); }

void OffscreenRenderer::makeTargets() {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    // Drawing goes to the multisampled target when there is one, else straight here.
    GLuint drawFbo = fbo_;
    if (samples_ > 1) {
        glGenFramebuffers(1, &msFbo_);
        glGenRenderbuffers(1, &msColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
        drawFbo = msFbo_;
    }
    glGenRenderbuffers(1, &msDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
    if (samples_ > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width_, height_);
    else glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
}

void OffscreenRenderer::freeTargets() {
    const GLuint fbos[] = {fbo_, msFbo_};
    const GLuint rbs[] = {color_, msColor_, msDepth_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    fbo_ = msFbo_ = color_ = msColor_ = msDepth_ = 0;
}

void OffscreenRenderer::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    makeCurrent();
    freeTargets();
    width_ = width;
    height_ = height;
    makeTargets();
}

void OffscreenRenderer::render(Engine& engine) {
    makeCurrent();
    engine.input().setScreenSize(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? msFbo_ : fbo_);
    renderer_->render(engine, width_, height_);
    if (samples_ > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

Pixels OffscreenRenderer::read() {
    makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return readFramebuffer(width_, height_);
}

bool OffscreenRenderer::writePng(const std::string& path, std::string& error) {
    return ts::writePng(path, read(), error);
}

bool renderOffscreenPng(Engine& engine, const std::string& path, int width, int height, std::string* error) {
    // Never destroyed: other EGL users may outlive static destruction order.
    static OffscreenRenderer* shared = nullptr;
    std::string why;
    if (!shared) {
        shared = OffscreenRenderer::create(width, height, why).release();
        if (!shared) {
            if (error) *error = why;
            return false;
        }
    }
    shared->resize(width, height);
    shared->render(engine);
    if (!shared->writePng(path, why)) {
        if (error) *error = why;
        return false;
    }
    return true;
}

}  // namespace ts
