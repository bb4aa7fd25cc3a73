#include "app/AppServices.h"

#include "app/AppOptions.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FolderFiles.h"
#include "platform/WholeFile.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/services/TestAdNetwork.h"
#include "scenes/GameScenes.h"
#include "services/AnalyticsStartup.h"
#include "services/LiveClient.h"
#include "services/LiveReplies.h"
#include "services/RemoteConfigFile.h"
#include "services/SettingsFile.h"
#include "platform/services/Services.h"

std::string readAppServiceSetup(const AppOptions& o, AppServiceSetup& setup) {
    if (!o.settingsFile.empty())
        if (std::string why = readSettingsFile(o.settingsFile, setup.settings); !why.empty()) return why;
    // The file given on the command line must be there; the data folder's one may not be.
    setup.remoteConfigFile = o.remoteConfigFile;
    if (!o.remoteConfigFile.empty() && !ts::fileReadable(o.remoteConfigFile))
        return "--remote-config: cannot read '" + o.remoteConfigFile + "'";
    // The data folder's one is read when there is anything by that name, so that what cannot
    // be read (a FIFO, a folder) is named in the log rather than passed over.
    if (o.remoteConfigFile.empty() && ts::pathExists(o.dataDir + "/remote-config.json"))
        setup.remoteConfigFile = o.dataDir + "/remote-config.json";
    setup.liveServer = o.live;
    if (!o.live.empty())
        if (std::string fault = checkLiveServer(setup.liveServer); !fault.empty()) return "--live: " + fault;
    return {};
}

void startAppServices(AppServiceSetup setup, ts::Engine& engine, ts::AutomationProtocol& automation,
                      GameSceneOptions& scenes) {
    scenes.milestoneTokens = setup.settings.milestoneTokens;
    // Attached and hooked up before the engine takes ownership, because `ads` is null after the
    // move.
    auto ads = std::make_unique<ts::TestAdNetwork>(setup.settings.testAds);
    ads->attach(engine);
    ads->installHooks(automation.adHooks());
    engine.services().ads = std::move(ads);
    // Comes after the last read of setup.settings, which is moved from here; remoteConfigFile is a
    // separate member and stays valid.
    ServiceSettings::use(std::move(setup.settings));

    const std::string& remote = setup.remoteConfigFile;
    // Without a file nothing is loaded and the analytics SDK is told so.
    const bool loaded = !remote.empty() && loadRemoteConfigFile(remote, engine.services().analytics, engine.log());
    startAnalyticsSdk(engine, loaded);
}

std::unique_ptr<LiveClient> startLiveClient(ts::Engine& engine, std::unique_ptr<ts::LiveTransport> transport,
                                            const std::string& server) {
    auto live = std::make_unique<LiveClient>(engine, std::move(transport), server);
    live->start();
    return live;
}
