#pragma once
// The real start and game scenes with the test ad network, driven through 1/60 s frames:
// what the ads, start-up and analytics tests stand on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/DebugLog.h"
#include "platform/SceneManager.h"
#include "platform/Resources.h"
#include "platform/services/TestAdNetwork.h"
#include "scenes/GameScenes.h"
#include "services/ADManager.h"
#include "services/ServiceSettings.h"
#include "platform/services/Services.h"

namespace adtest {

// Starts at once, plays one-second videos.
inline ts::TestAdPolicy quickAds() {
    ts::TestAdPolicy p;
    p.initDelaySeconds = 0.0f;
    p.rewardedSeconds = 1.0f;
    p.interstitialSeconds = 1.0f;
    return p;
}

struct AdScene : EngineTest {
    ts::TestAdNetwork* ads = nullptr;

    // The app's start: the network, both scenes, the start scene loaded (no frame run yet).
    void launch(ts::TestAdPolicy policy = quickAds(), ServiceSettings settings = {}) {
        ServiceSettings::use(std::move(settings));
        auto network = std::make_unique<ts::TestAdNetwork>(policy);
        ads = network.get();
        network->attach(engine);
        ts::Sdks().ads = std::move(network);
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        registerGameScenes(engine);
        ts::Scenes().loadSceneNow(0);
    }
    // Launched and through to the game scene with the network initialised.
    void launchIntoGame(ts::TestAdPolicy policy = quickAds()) {
        launch(policy);
        for (int i = 0; i < 10 && scene() != 1; ++i) frame();
        ASSERT_EQ(scene(), 1);
        frame();  // the game scene's starts
        events();
        ts::Log().take();
    }

    int scene() const { return ts::Scenes().activeSceneIndex(); }

    // Custom event names since the last call (level events as "level_start:L" and so on).
    std::vector<std::string> events() {
        std::vector<std::string> names;
        for (const ts::AnalyticsEvent& e : ts::Sdks().analytics.take())
            names.push_back(e.kind == "custom" ? e.name : e.kind + (e.level ? ":" + std::to_string(*e.level) : ""));
        return names;
    }
    // Log lines since the last call that contain `part`.
    std::vector<std::string> logLines(const std::string& part) {
        std::vector<std::string> found;
        for (const ts::LogLine& l : ts::Log().take())
            if (l.text.find(part) != std::string::npos) found.push_back(l.text);
        return found;
    }
    static ADManager& adManager() { return *ADManager::Instance; }
};

}  // namespace adtest
