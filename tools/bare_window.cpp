// The floor the game's desktop start is measured against (scripts/desktop-figures): a GLFW
// window with the same kind of context as the game's, one clear, one swap, nothing else.
//   tallstack_bare_window [--api native|egl] [--samples N] [--frames N]
// Prints "first frame shown" on stdout once the first frame is swapped, then clears and swaps
// N frames in all (default 1) and exits; 1 when no window could be opened.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

int main(int argc, char** argv) {
    // Unset: the order the game tries (platform/desktop/DesktopWindow.cpp).
    int api = 0, samples = 0, frames = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--api") == 0) api = std::strcmp(argv[i + 1], "egl") == 0 ? GLFW_EGL_CONTEXT_API : GLFW_NATIVE_CONTEXT_API;
        else if (std::strcmp(argv[i], "--samples") == 0) samples = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
    }
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SAMPLES, samples);
    GLFWwindow* window = nullptr;
    for (int a : {GLFW_EGL_CONTEXT_API, GLFW_NATIVE_CONTEXT_API}) {
        if (api && a != api) continue;
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, a);
        if ((window = glfwCreateWindow(540, 960, "bare", nullptr, nullptr))) break;
    }
    if (!window) {
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    for (int frame = 1; frame <= frames && !glfwWindowShouldClose(window); ++frame) {
        glfwPollEvents();
        glClearColor(0.8f, 0.9f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glfwSwapBuffers(window);
        if (frame == 1) {
            std::puts("first frame shown");
            std::fflush(stdout);
        }
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
