#include "app/AppServices.h"

#include <fstream>

#include "app/AppOptions.h"
#include "platform/Engine.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/services/TestAdNetwork.h"
#include "scenes/GameScenes.h"
#include "services/AnalyticsStartup.h"
#include "services/RemoteConfigFile.h"
#include "services/SettingsFile.h"

std::string startAppServices(const AppOptions& o, ts::Engine& engine, ts::AutomationProtocol& automation,
                             GameSceneOptions& scenes) {
    ServiceSettings settings;
    if (!o.settingsFile.empty())
        if (std::string why = readSettingsFile(o.settingsFile, settings); !why.empty()) return why;
    scenes.milestoneTokens = settings.milestoneTokens;

    auto ads = std::make_unique<ts::TestAdNetwork>(settings.testAds);
    ads->attach(engine);
    ads->installHooks(automation.adHooks());
    engine.services().ads = std::move(ads);
    ServiceSettings::use(std::move(settings));

    // The file given on the command line must be there; the data folder's one may not be.
    std::string remote = o.remoteConfigFile;
    if (!remote.empty() && !std::ifstream(remote)) return "--remote-config: cannot read '" + remote + "'";
    if (remote.empty() && std::ifstream(o.dataDir + "/remote-config.json")) remote = o.dataDir + "/remote-config.json";
    const bool loaded = !remote.empty() && loadRemoteConfigFile(remote, engine.services().analytics, engine.log());
    startAnalyticsSdk(engine, loaded);
    return {};
}
