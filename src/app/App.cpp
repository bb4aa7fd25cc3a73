#include "app/App.h"

#include <cstdio>
#include <cstdlib>

#include "app/AppServices.h"
#include "platform/FolderFiles.h"
#include "platform/RegularFile.h"
#include "platform/WholeFile.h"
#include "scenes/GameScenes.h"
#include "services/LiveClient.h"
#include "platform/services/Services.h"
#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"
#include "platform/DebugLog.h"
#include "platform/SceneManager.h"
#include "platform/Resources.h"

namespace {

using ts::isFolder;

constexpr int kTargetFrameRate = 60;

}  // namespace

App::App(AppOptions options, std::string builtWithContent)
    : options_(std::move(options)), builtWithContent_(std::move(builtWithContent)) {}

App::~App() {
    // engine_ is destroyed only after this body, so its log must let go of the file first; a
    // message logged during teardown would otherwise go to a closed FILE.
    engine_.log().setFile(nullptr);
    if (logFile_) std::fclose(logFile_);
}

std::string App::start() {
    AppOptions& o = options_;
    if (o.dataDir.empty()) o.dataDir = defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (o.dataDir.empty()) return "no data folder: give --data-dir DIR, or set XDG_DATA_HOME or HOME";
    if (o.dataFiles && !ts::makeFolders(o.dataDir)) return "--data-dir: cannot make the folder '" + o.dataDir + "'";
    if (!o.contentDir.empty() && !isFolder(o.contentDir)) return "--content: '" + o.contentDir + "' is not a folder";
    if (!o.levelsDir.empty() && !isFolder(o.levelsDir)) return "--levels: '" + o.levelsDir + "' is not a folder";
    if (!o.settingsFile.empty() && !ts::fileReadable(o.settingsFile))
        return "--settings: cannot read '" + o.settingsFile + "'";
    AppServiceSetup services;
    if (std::string why = readAppServiceSetup(o, services); !why.empty()) return why;
    // Before anything is written in the folder: a second game on it leaves it as it is.
    std::unique_ptr<ts::PreferenceBackend> store;
    if (openStore_)
        if (std::string why = openStore_(o.dataDir, store); !why.empty()) return why;

    // Past every check: from here the start cannot fail, so the last session's log is only
    // set aside for a session that really runs.
    openLogs();
    if (o.contentDir.empty()) {
        o.contentDir = defaultContentDir(ts::programFolder(), builtWithContent_);
        if (!isFolder(o.contentDir)) engine_.log().error("No content folder at " + o.contentDir + " (give --content DIR)");
    }
    if (store) engine_.prefs().open(std::move(store), &engine_.log());
    engine_.resources().setContentDir(o.contentDir);
    if (o.seed) engine_.random().setSeed(*o.seed);
    engine_.time().setTargetFrameRate(kTargetFrameRate);

    ui_.install(engine_);

    GameSceneOptions scenes;
    scenes.levelsDir = o.levelsDir;
    const std::string liveServer = services.liveServer;
    startAppServices(std::move(services), engine_, automation_, scenes);
    if (liveTransport_) live_ = startLiveClient(engine_, std::move(liveTransport_), liveServer);
    registerGameScenes(engine_, scenes);
    engine_.scenes().loadSceneNow(0);
    return {};
}

void App::printReply(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is usually buffered in blocks, so without the flush a program waiting for
    // this reply could wait forever.
    std::fflush(stdout);
}

void App::openLogs() {
    engine_.log().setEcho(true);
    if (!options_.dataFiles) return;  // the console's log alone, the events in memory
    // The previous run's log is kept beside the new one, so a crash report survives a restart.
    const std::string log = options_.dataDir + "/tallstack.log";
    std::rename(log.c_str(), (options_.dataDir + "/tallstack.previous.log").c_str());
    std::string why;
    std::remove(log.c_str());  // whatever the rename left (a FIFO there would block the open)
    logFile_ = ts::appendToRegularFile(log, why);
    engine_.log().setFile(logFile_);
    if (!logFile_)
        engine_.log().warning("Cannot write the log file " + log + " (" + why + "); logging to the console only");

    const std::string analytics = options_.dataDir + "/analytics.jsonl";
    if (!engine_.services().analytics.setFile(analytics, why))
        engine_.log().warning("Cannot write the analytics file " + analytics + " (" + why +
                              "); events are kept in memory only");
}
