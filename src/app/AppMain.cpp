/*
 * Turns a command line into one run of the program and its exit status. Help, version and the
 * reporting tools each return before an App exists, so they open no preference store. Otherwise
 * the App gets its store opener and any live transport first, because start() uses both; commands,
 * warnings and the build's own setup follow a successful start. Last, control passes to the
 * window's frame loop or the headless one, whose result becomes the exit status.
 */
#include "app/AppMain.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/App.h"
#include "app/AppAutomation.h"
#include "app/EventsCommand.h"
#include "app/FolderStore.h"
#include "app/BotReport.h"
#include "app/ContentCheck.h"
#include "app/HeadlessRunner.h"
#include "app/LevelPreview.h"
#include "app/ValidateLevels.h"
#include "platform/FolderFiles.h"
#include "platform/OneLineText.h"
#include "platform/audio/OpenAlOutput.h"
#include "platform/DebugLog.h"

namespace {

// One line, whatever a file or folder name in the message holds.
int fail(const std::string& message) {
    std::fprintf(stderr, "tallstack: %s\n", ts::oneLineText(message).c_str());
    return 2;
}

}  // namespace

int runApp(int argc, char** argv, const AppBuild& build) {
    AppOptions options;
    std::string error;
    if (!parseAppOptions({argv + 1, argv + argc}, options, error)) return fail(error);
    // Resolved here for the help and the tools; `options` itself keeps an empty contentDir, and
    // App::start works out the same default for its own copy.
    const std::string content =
        options.contentDir.empty() ? defaultContentDir(ts::programFolder(), build.contentDir) : options.contentDir;
    // From here the first match wins: `--help --version` prints the help alone.
    if (options.help) {
        std::fputs(appUsage(content).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tallstack %s\n", build.version);
        return 0;
    }
    if (!options.eventsFile.empty()) return runEventsCommand(options.eventsFile);
    if (!options.validateLevelsDir.empty()) return validateLevels(options.validateLevelsDir, std::cout);
    if (!options.checkContentDir.empty()) {
        if (!ts::isFolder(options.checkContentDir))
            return fail("--check-content: '" + options.checkContentDir + "' is not a folder");
        return checkContent(options.checkContentDir, options.remoteConfigFile, std::cout);
    }
    if (!options.botReportDir.empty()) return botReport(options.botReportDir, content, std::cout, options.chartFile);
    if (!options.previewLevels.first.empty())
        return previewLevels(options.previewLevels.first, options.previewLevels.second, content, build.drawOffscreen,
                             std::cout);
    // Without a script file the commands come from standard input.
    std::ifstream scriptFile;
    // No script and `-` both leave scriptFile closed, which is what later selects std::cin.
    if (!options.script.empty() && options.script != "-") {
        scriptFile.open(options.script);
        if (!scriptFile) return fail("--script: cannot read '" + options.script + "'");
    }
    FolderStore store;  // declared first, so it holds the data folder until the app is gone
    App app(options, build.contentDir);
    app.setStoreOpener([&store](const std::string& dataDir, std::unique_ptr<ts::PreferenceBackend>& backend) {
        return store.open(dataDir, backend);
    });
    if (!options.live.empty()) {
        // Refused before start(), which would already have set the last session's log aside.
        if (!build.liveTransport) return fail("--live: this build has no network transport");
        app.setLiveTransport(build.liveTransport());
    }
    if (std::string why = app.start(); !why.empty()) return fail(why);
    // Needs a started app: until start() has made the live client, app.live() is null and the
    // `live` command would be left out.
    registerAppAutomation(app);
    // The store opened but reported a lock fault, so the run goes on; warning after start() lets
    // the message reach the log file too.
    if (!store.lockFault().empty())
        app.engine().log().warning("Data folder: " + store.lockFault() + "; a second game on it would not be stopped");
    if (build.setup) build.setup(app);
    const bool window = !options.headless && !options.offscreen;
    // A window starts the sound once its first frame is on screen, as the web page does.
    if (!window || !build.runWindow) ts::startSound(app.engine(), true);
    if (window) {
        if (build.runWindow) return build.runWindow(app);
        std::fputs("tallstack: this build has no window backend; running headless\n", stderr);
    }
    // Someone typing at a terminal otherwise meets a silent wait.
    if (!scriptFile.is_open() && ::isatty(STDIN_FILENO))
        std::fputs("tallstack: reading commands from the terminal: type help for the list, Ctrl-D to end\n", stderr);
    return runHeadless(app, scriptFile.is_open() ? static_cast<std::istream&>(scriptFile) : std::cin);
}
