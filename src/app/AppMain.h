#pragma once
// The binary's entry: reads the command line, starts the app, picks the frame loop.
#include <functional>
#include <memory>

#include "app/LevelMap.h"

class App;
namespace ts {
class LiveTransport;
}

struct AppBuild {
    const char* version = "";
    const char* contentDir = "";  // the content/ the binary was built with
    // The window's frame loop when the binary has a desktop backend (it returns the exit
    // status and starts the sound); empty: runs without --headless fall back to the headless loop.
    std::function<int(App&)> runWindow;
    // Binds the backend's own parts (offscreen screenshots, --watch) once the app has started.
    std::function<void(App&)> setup;
    // Pictures without a window (--preview-levels); empty where the build has none (the web).
    OffscreenPicture drawOffscreen;
    // The transport to a live server, for --live (libcurl); empty where the build has none.
    std::function<std::unique_ptr<ts::LiveTransport>()> liveTransport;
};

// Exit status: 0, 1 when a script command failed, 2 for a bad command line or start-up.
int runApp(int argc, char** argv, const AppBuild& build);
