/*
 * Draws the engine's picture without a window, in an EGL context that has no surface, and reads it
 * back as pixels or a PNG. create() builds display, context, render target and renderer in that
 * order, as the later ones need the context current. Drawing and reading make that context current
 * first, because another may have taken its place. The free functions at the end share one
 * renderer, built on first use and resized for each picture.
 */
#include "platform/desktop/OffscreenRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

#include "platform/Engine.h"
#include "platform/PointerInput.h"
#include "platform/render/FramebufferCapture.h"
#include "platform/render/Gl.h"
#include "platform/render/ImageFile.h"

namespace ts {

struct OffscreenRenderer::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

namespace {

// eglGetError reports on the latest EGL call and resets the error, so this must run straight after
// the failing call.
std::string eglProblem(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

// Returns null with error set when a step fails; on success error is left alone.
std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height, std::string& error, int samples) {
    // Asking without a display yields the client extensions, or null where EGL cannot list them,
    // hence the null test before the search.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return nullptr;
    }
    // An extension function has to be looked up at run time, and the lookup may find nothing.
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
    // Decides which kind of context eglCreateContext makes on this thread, so it has to come
    // first.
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
        // Destroyed by hand because Egl has no destructor and no OffscreenRenderer owns it yet.
        eglDestroyContext(egl->display, egl->context);
        return nullptr;
    }
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    // From here on the destructor does the cleanup, so the early return below releases the context
    // too.
    r->egl_ = std::move(egl);
    r->target_ = std::make_unique<RenderTarget>(samples, true);
    r->target_->resize(width, height);
    r->renderer_ = std::make_unique<Renderer>();
    if (!r->renderer_->ok()) {
        error = "renderer: " + r->renderer_->error();
        return nullptr;
    }
    return r;
}

// The renderer and the target go while their own context is current, since GL deletes objects in
// the current context. Only then is the context released and destroyed.
OffscreenRenderer::~OffscreenRenderer() {
    if (!egl_) return;
    makeCurrent();
    renderer_.reset();
    target_.reset();
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(egl_->display, egl_->context);
    // The display stays initialised: other contexts in the process may share it.
}

void OffscreenRenderer::makeCurrent() { eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context); }

void OffscreenRenderer::resize(int width, int height) {
    makeCurrent();
    target_->resize(width, height);
}

void OffscreenRenderer::render(Engine& engine) { draw(engine, false); }

bool OffscreenRenderer::renderIfChanged(Engine& engine) { return draw(engine, true); }

// Returns whether a picture was drawn, which is always true when onlyIfChanged is false. The
// engine's screen size is set before rendering so that it matches the target, and it keeps that
// size afterwards.
bool OffscreenRenderer::draw(Engine& engine, bool onlyIfChanged) {
    makeCurrent();
    engine.input().setScreenSize(width(), height());
    target_->bind();
    const bool drew = onlyIfChanged ? renderer_->renderIfChanged(engine, width(), height())
                                    : (renderer_->render(engine, width(), height()), true);
    if (drew) target_->finish();
    return drew;
}

// Reads what the last draw left in the target, so a render has to come first.
Pixels OffscreenRenderer::read() {
    makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, target_->readFramebuffer());
    return readFramebuffer(width(), height());
}

bool OffscreenRenderer::writePng(const std::string& path, std::string& error) {
    // The ts:: is needed: inside the class the plain name finds this two-argument member and hides
    // the free function.
    return ts::writePng(path, read(), error);
}

// Returns false with out untouched when no renderer can be made; error may be null. The shared
// pointer then stays null, so the next call tries again. After a success the offscreen context
// remains current, and a caller with a window must make its own current again.
bool renderOffscreen(Engine& engine, int width, int height, Pixels& out, std::string* error) {
    // Never destroyed: other EGL users may outlive static destruction order.
    static OffscreenRenderer* shared = nullptr;
    if (!shared) {
        std::string why;
        shared = OffscreenRenderer::create(width, height, why).release();
        if (!shared) {
            if (error) *error = why;
            return false;
        }
    }
    // The shared renderer may still have the size of an earlier picture.
    shared->resize(width, height);
    shared->render(engine);
    out = shared->read();
    return true;
}

bool renderOffscreenPng(Engine& engine, const std::string& path, int width, int height, std::string* error) {
    Pixels picture;
    if (!renderOffscreen(engine, width, height, picture, error)) return false;
    // writePng needs a string to write to, while the caller's error pointer may be null.
    std::string why;
    if (!writePng(path, picture, why)) {
        if (error) *error = why;
        return false;
    }
    return true;
}

}  // namespace ts
