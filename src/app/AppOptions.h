#pragma once
// The game binary's command line. Every flag is one row of the table in AppOptions.cpp:
// a new flag is a field here and a row there.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Pixels of the offscreen pictures and of the desktop window.
struct ScreenSize {
    int width = 0, height = 0;
};

// A flag's two values, as `--preview-levels DIR OUT` takes them.
struct TwoPaths {
    std::string first, second;
};

struct AppOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool offscreen = false;    // headless, with frames drawable to PNG (`screenshot FILE`)
    std::optional<ScreenSize> size;  // none given: 720 x 1280 offscreen, 540 x 960 in a window
    std::optional<uint64_t> msaa;       // window: samples per pixel; none given: 4, or 0 under a software GL
    std::optional<uint64_t> quitAfter;  // window: frames to draw before quitting, the first one's moment on stdout
    std::string script;        // automation commands; "-" = standard input, "" = none given
    std::string dataDir;       // preference store, analytics, log
    bool dataFiles = true;     // false: nothing is written in dataDir (the web page: no file system)
    std::string contentDir;
    std::string levelsDir;     // designers' own level files; "" = the content's
    std::string settingsFile;  // service keys and test-mode policies; "" = none
    std::string remoteConfigFile;  // "" = <data-dir>/remote-config.json when there is one
    std::string live;  // the live server's address (docs/live.md); "" = none
    std::string eventsFile;    // print the funnel of this analytics file and exit
    std::optional<uint64_t> seed;
    std::string validateLevelsDir;  // check the level files of this folder and exit
    std::string checkContentDir;    // check every designed file of this content folder and exit
    std::string botReportDir;       // let the level bot play this folder's levels and print a table
    std::string chartFile;          // with botReportDir: also draw the economy as an SVG chart here
    TwoPaths previewLevels;         // level files of `first` drawn as maps into the folder `second`
    bool watch = false;             // the played level's file reloads when it changes
};

// Reads `args` (without the program name). False with a one-line `error` for an unknown
// flag, a missing value or a bad one, or a flag without the one it serves. Defaults are not
// filled in here.
bool parseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);

// The --help text, built from the flag table; it ends with where the content is found.
std::string appUsage(const std::string& contentDir);

// $XDG_DATA_HOME/tallstack when that is an absolute path, else $HOME/.local/share/tallstack;
// "" when neither is known.
std::string defaultDataDir(const char* xdgDataHome, const char* home);

// The content a binary in `programFolder` plays when no --content is given: installed, the
// one in ../share/tallstack/content (or content/ beside it, as an unpacked folder has it);
// from a build tree, `builtWith`, the one it was built from.
std::string defaultContentDir(const std::string& programFolder, const std::string& builtWith);
