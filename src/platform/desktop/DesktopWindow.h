#pragma once
// The desktop backend: a GLFW window with an OpenGL ES 3.0 context (native GLX, much faster
// under Xvfb than EGL on X11), mouse to pointer input, focus and close to the engine, frames
// paced by the game's target frame rate (vsync when it sets none).
#include <functional>
#include <string>

namespace ts {

class Engine;

struct DesktopOptions {
    int width = 540, height = 960;  // portrait, window pixels
    std::string title = "Tallstack";
    int samples = 4;                // multisampling for smooth edges; 0 for none
    int maxFrames = 0;              // stop after this many frames (0: until closed or quit)
    std::string screenshotPath;     // with maxFrames: the last frame is written here as PNG
    // After each frame is drawn, before it is shown (framebuffer pixels): e.g. a screenshot
    // the automation asked for, through captureFramebufferPng.
    std::function<void(int width, int height)> afterRender;
};

// Runs the engine in a window until it is closed, the game quits or maxFrames have run.
// Returns 0, or 1 when no window could be opened (the reason is on stderr and in the log).
int runDesktopWindow(Engine& engine, const DesktopOptions& options = {});

}  // namespace ts
