#pragma once
// The desktop backend: a GLFW window with an OpenGL ES 3.0 context (EGL first: it opens
// sooner than GLX under Xvfb; GLX where EGL cannot), mouse to pointer input, focus and close
// to the engine, frames paced by the game's target frame rate (vsync when it sets none).
#include <functional>
#include <string>

namespace ts {

class Engine;

struct DesktopOptions {
    int width = 540, height = 960;  // portrait, window pixels
    std::string title = "Tallstack";
    // Multisampling for smooth edges; 0 for none. -1: 4 on a graphics card, none under a
    // software GL, where it doubles the cost of every frame and of the first.
    int samples = -1;
    int maxFrames = 0;              // stop after this many frames (0: until closed or quit)
    std::string screenshotPath;     // with maxFrames: the last frame is written here as PNG
    std::string programCacheFile;   // the shaders' linked programs kept here between runs ("": none)
    // After each frame is drawn, before it is shown (framebuffer pixels): e.g. a screenshot
    // the automation asked for, through captureFramebufferPng.
    std::function<void(int width, int height)> afterRender;
    // Once, as soon as the first frame has been handed to the screen (the game starts its
    // sound then, and `--quit-after` reports the moment).
    std::function<void()> firstFrameShown;
};

// Runs the engine in a window until it is closed, the game quits or maxFrames have run.
// Returns 0, or 1 when no window could be opened (the reason is on stderr and in the log).
int runDesktopWindow(Engine& engine, const DesktopOptions& options = {});

}  // namespace ts
