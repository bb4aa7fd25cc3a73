#include "platform/desktop/DesktopWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "platform/PointerInput.h"
#include "platform/desktop/ProgramBinaryFile.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/FramebufferCapture.h"
#include "platform/render/Gl.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace ts {

namespace {

using Clock = std::chrono::steady_clock;

struct WindowState {
    Engine* engine;
    GLFWwindow* window;
    glm::vec2 cursor{0.0f};  // framebuffer pixels, origin bottom-left
    bool damaged = false;  // the window lost what it showed: draw even an unchanged picture
};

WindowState& stateOf(GLFWwindow* w) { return *static_cast<WindowState*>(glfwGetWindowUserPointer(w)); }

// GLFW reports window coordinates from the top-left; the engine wants framebuffer pixels
// from the bottom-left (they differ on high-density screens).
glm::vec2 toPixels(GLFWwindow* w, double x, double y) {
    int ww = 0, wh = 0, fw = 0, fh = 0;
    glfwGetWindowSize(w, &ww, &wh);
    glfwGetFramebufferSize(w, &fw, &fh);
    const float sx = ww > 0 ? static_cast<float>(fw) / ww : 1.0f, sy = wh > 0 ? static_cast<float>(fh) / wh : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(fh) - static_cast<float>(y) * sy};
}

void onCursor(GLFWwindow* w, double x, double y) {
    WindowState& s = stateOf(w);
    s.cursor = toPixels(w, x, y);
    s.engine->input().queueMove(s.cursor);
}

void onButton(GLFWwindow* w, int button, int action, int /*mods*/) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    WindowState& s = stateOf(w);
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    s.cursor = toPixels(w, x, y);
    if (action == GLFW_PRESS) s.engine->input().queuePress(s.cursor);
    else if (action == GLFW_RELEASE) s.engine->input().queueRelease();
}

void onFocus(GLFWwindow* w, int focused) { stateOf(w).engine->setFocus(focused == GLFW_TRUE); }

void onResize(GLFWwindow* w, int width, int height) { stateOf(w).engine->input().setScreenSize(width, height); }
void onDamage(GLFWwindow* w) { stateOf(w).damaged = true; }

// GLFW reports through a callback without a user pointer. Until the window is open the last
// report is kept, to say in one line why there is none; after that each goes to the log.
std::string glfwReason;
DebugLog* glfwLog = nullptr;

void onError(int code, const char* text) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(code));
    if (glfwLog) glfwLog->warning(std::string("GLFW error ") + hex + ": " + text);
    else glfwReason = text;
}

// One line in the log (which the game echoes to stderr), the reason and where to play instead.
int cannotOpen(Engine& engine, const std::string& what) {
    engine.log().error(what + " (" + glfwReason + "); play in a browser with ./play --web, or without a window with --headless");
    glfwTerminate();
    return 1;
}

int samplesFor(const DesktopOptions& o) {
    if (o.samples >= 0) return o.samples;
    return isSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) ? 0 : 4;
}

GLFWwindow* openWindow(const DesktopOptions& o) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    // Single-sampled: multisampling happens in a framebuffer of ours (a multisampled window
    // visual makes a software GL take twice as long to open the window).
    glfwWindowHint(GLFW_SAMPLES, 0);
    // EGL first (a window is up sooner under Xvfb); GLX where EGL cannot make a GLES context.
    for (int api : {GLFW_EGL_CONTEXT_API, GLFW_NATIVE_CONTEXT_API}) {
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, api);
        if (GLFWwindow* w = glfwCreateWindow(o.width, o.height, o.title.c_str(), nullptr, nullptr)) return w;
    }
    return nullptr;
}

// The display's rate, for pacing frames that swap nothing and so wait for no vsync.
int refreshRate() {
    const GLFWvidmode* mode = glfwGetVideoMode(glfwGetPrimaryMonitor());
    return mode && mode->refreshRate > 0 ? mode->refreshRate : 60;
}

}  // namespace

int runDesktopWindow(Engine& engine, const DesktopOptions& options) {
    glfwReason = "no reason given";
    glfwLog = nullptr;
    glfwSetErrorCallback(onError);
    if (!glfwInit()) return cannotOpen(engine, "no display to open a window on");
    GLFWwindow* window = openWindow(options);
    if (!window) return cannotOpen(engine, "cannot open an OpenGL ES 3.0 window");
    glfwLog = &engine.log();
    WindowState state{&engine, window};
    glfwSetWindowUserPointer(window, &state);
    glfwSetCursorPosCallback(window, onCursor);
    glfwSetMouseButtonCallback(window, onButton);
    glfwSetWindowFocusCallback(window, onFocus);
    glfwSetFramebufferSizeCallback(window, onResize);
    glfwSetWindowRefreshCallback(window, onDamage);
    glfwMakeContextCurrent(window);

    int fbw = 0, fbh = 0;
    glfwGetFramebufferSize(window, &fbw, &fbh);
    engine.input().setScreenSize(fbw, fbh);
    int vsync = -1;
    bool shown = false;
    {
        ProgramBinaryFile programs(options.programCacheFile, engine.log());
        Renderer renderer(&programs);
        RenderTarget msaa(samplesFor(options), false);
        if (!renderer.ok()) engine.log().error("renderer: " + renderer.error());
        Clock::time_point last = Clock::now();
        for (int frame = 1;; ++frame) {
            glfwPollEvents();
            if (glfwWindowShouldClose(window)) engine.quit();
            if (engine.quitRequested()) break;

            const Clock::time_point now = Clock::now();
            // A long stall (a drag of the window, a breakpoint) must not become one giant step.
            const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
            last = now;
            const int target = engine.time().targetFrameRate();
            engine.frame(frame == 1 ? 1.0f / 60.0f : dt);
            if (engine.quitRequested()) break;

            // Another context (an offscreen screenshot) may have been made current meanwhile.
            glfwMakeContextCurrent(window);
            glfwGetFramebufferSize(window, &fbw, &fbh);
            if (fbw <= 0 || fbh <= 0) {  // minimised: keep the game running, draw nothing
                state.damaged = true;
                if (target > 0) std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / target));
                continue;
            }
            if (msaa.samples() > 1) {
                msaa.resize(fbw, fbh);
                msaa.bind();
            } else {
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
            }
            const bool lastFrame = options.maxFrames > 0 && frame >= options.maxFrames;
            // A picture that would come out the same, or one the game does not want drawn, is
            // not: the window keeps showing the last. Whoever reads the pixels back gets one.
            const bool always = state.damaged || options.afterRender || (lastFrame && !options.screenshotPath.empty());
            state.damaged = false;
            const bool drew = always                           ? (renderer.render(engine, fbw, fbh), true)
                              : engine.time().drawsThisFrame() ? renderer.renderIfChanged(engine, fbw, fbh)
                                                               : false;
            if (!drew) {
                const int hz = refreshRate();
                std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / (target > 0 ? target : hz)));
                if (lastFrame) break;
                continue;
            }
            if (msaa.samples() > 1) msaa.finish(0);
            if (options.afterRender) options.afterRender(fbw, fbh);
            if (lastFrame && !options.screenshotPath.empty()) {
                std::string error;
                if (!captureFramebufferPng(options.screenshotPath, fbw, fbh, error)) engine.log().error(error);
            }

            const int wantVsync = target > 0 ? 0 : 1;
            if (wantVsync != vsync) glfwSwapInterval(vsync = wantVsync);
            glfwSwapBuffers(window);
            // Not frame 1 when the window started minimised.
            if (!shown) {
                if (options.firstFrameShown) options.firstFrameShown();
                programs.save();
                shown = true;
            }
            if (lastFrame) break;
            if (target > 0) std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / target));
        }
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    glfwLog = nullptr;
    return 0;
}

}  // namespace ts
