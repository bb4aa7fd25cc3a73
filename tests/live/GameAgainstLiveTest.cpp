// The headless game against a live server on SQLite: it takes its configuration and cohort,
// and the levels it plays reach the funnel once each, through a kill and a lost answer too.
#include <gtest/gtest.h>

#include "tests/LiveTallstack.h"
#include "tests/live/LiveRig.h"

namespace {

// The golden session's waits: the bot wins a level within 55 s, the panel's button follows.
constexpr const char* kPlayLevel = "wait 55\ntap GetCoinNoThanksButton\nwait 6\n";

std::vector<std::string> gameArgs(const std::string& dataDir, int port) {
    return {"--headless", "--seed", "1", "--data-dir", dataDir, "--live", "http://127.0.0.1:" + std::to_string(port)};
}

// starts/completes of `level` in the server's funnel; {-1, -1} when it has no row.
std::pair<int, int> funnelOf(const LiveRig& rig, int level) {
    const ts::Json funnel = rig.read("/v1/funnel");
    if (funnel.contains("levels"))
        for (const ts::Json& l : funnel["levels"])
            if (l.value("level", 0) == level) return {l.value("starts", -1), l.value("completes", -1)};
    return {-1, -1};
}

TEST(GameAgainstLive, PlaysTwoLevelsWithTheServersConfigurationAndCountsThem) {
    LiveRig rig;
    const std::string data = freshFolder("game");
    {
        LiveTallstack game(gameArgs(data, rig.port));
        const nlohmann::json status = game.ask("live idle\nlive\n");
        ASSERT_EQ(status["config"], "loaded") << status.dump();
        const std::string variant = status["cohorts"]["finish_animation"];
        const nlohmann::json cached = game.ask("pref FinishAnimationAB\n");
        EXPECT_EQ(cached["value"], variant == "animation" ? 1 : 0) << "the cohort's value is in the cache";

        game.send(std::string("wait 1\nbot on\n") + kPlayLevel + kPlayLevel);
        const nlohmann::json after = game.ask("live idle\nlive\n");
        EXPECT_EQ(after["batchesSent"], 2) << "one batch at each level's end: " << after.dump();
        EXPECT_EQ(after["failures"], 0);
    }
    for (int level : {1, 2}) EXPECT_EQ(funnelOf(rig, level), std::make_pair(1, 1)) << "level " << level;
    fs::remove_all(data);
}

// A stand-in for the server whose answers are lost: each batch reaches the real server, and
// the game hears 503.
struct LosingProxy {
    httplib::Server http;
    std::thread thread;
    int port = -1;
    explicit LosingProxy(const LiveRig& rig) {
        http.Get("/v1/config", [&rig](const httplib::Request& req, httplib::Response& res) {
            auto r = rig.client().Get(("/v1/config?install=" + req.get_param_value("install")).c_str());
            res.status = r ? r->status : 502;
            if (r) res.set_content(r->body, "application/json");
        });
        http.Post("/v1/events", [&rig](const httplib::Request& req, httplib::Response& res) {
            rig.client().Post("/v1/events", req.body, "application/json");
            res.status = 503;
            res.set_content(R"({"error": "answer lost"})", "application/json");
        });
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        for (int i = 0; i < 200 && !http.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~LosingProxy() {
        http.stop();
        thread.join();
    }
};

TEST(GameAgainstLive, AKilledGamesBatchWhoseAnswerWasLostIsStoredOnce) {
    LiveRig rig;
    const std::string data = freshFolder("game");
    {
        LosingProxy proxy(rig);
        LiveTallstack game(gameArgs(data, proxy.port));
        game.send(std::string("wait 1\nbot on\n") + kPlayLevel);
        const nlohmann::json status = game.ask("live idle\nlive\n");
        EXPECT_GE(status["failures"].get<int>(), 1) << status.dump();
        EXPECT_GT(status["queued"].get<int>(), 0);
        game.kill9();
    }
    ASSERT_EQ(funnelOf(rig, 1), std::make_pair(1, 1)) << "the proxy passed the batch on";
    {
        LiveTallstack again(gameArgs(data, rig.port));
        const nlohmann::json status = again.ask("live idle\nlive\n");
        EXPECT_EQ(status["queued"], 0) << "what the killed game left is sent at start: " << status.dump();
    }
    EXPECT_EQ(funnelOf(rig, 1), std::make_pair(1, 1)) << "sent again under its id: stored once";
    fs::remove_all(data);
}

}  // namespace
