#pragma once
// The page's program: the game app on the browser backend, its store in browser storage, the
// live transport, the sound once the first picture is up and the tab hand-over. main() sets it
// up and returns; the page then runs one frame per animation frame.
#include <functional>

class App;

// What the browser tests' page adds: run once the game has started, with what it must run
// before and after each engine frame.
struct WebFrameHooks {
    std::function<void()> before, after;
};
using WebTestTools = WebFrameHooks (*)(App& app);

// main()'s status. The players' page passes no tools, so it links none of theirs.
int runWebPage(WebTestTools testTools = nullptr);
