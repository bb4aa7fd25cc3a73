#include <gtest/gtest.h>

#include <cstdio>

#include "live/EventBatch.h"
#include "tests/live/LiveRig.h"

using ts::Json;

namespace {

const double kNow = static_cast<double>(std::time(nullptr));

Json oneEvent() { return Json::array({eventOf("level_start", "", 1, kNow)}); }

}  // namespace

TEST(LiveServer, ConfigCarriesTheValuesAndTheInstallsCohort) {
    LiveRig rig;
    auto r = rig.client().Get((std::string("/v1/config?install=") + kInstallA).c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*");
    const Json reply = Json::parse(r->body);
    EXPECT_EQ(reply["values"].size(), 20u);
    EXPECT_TRUE(reply["values"]["IncomeUpgradeValue"].is_number_float());
    EXPECT_TRUE(reply["values"]["PlayerSpeed"].is_number_integer());
    const std::string variant = reply["cohorts"]["finish_animation"];
    EXPECT_EQ(reply["values"]["FinishAnimationAB"], variant == "animation" ? 1 : 0);
    EXPECT_EQ(reply["version"].get<std::string>().size(), 16u);

    for (const char* bad : {"", "?install=ABCDEF0123456789abcdef0123456789", "?install=0123"}) {
        auto b = rig.client().Get((std::string("/v1/config") + bad).c_str());
        ASSERT_TRUE(b);
        EXPECT_EQ(b->status, 400) << bad;
        EXPECT_NE(b->body.find("install"), std::string::npos);
    }
    auto pre = rig.client().Options("/v1/events");
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre->status, 204);
    EXPECT_NE(pre->get_header_value("Access-Control-Allow-Headers").find("Content-Type"), std::string::npos);
}

TEST(LiveServer, AChangedConfigIsServedAndABadOneKeepsTheLastGood) {
    LiveRig rig;
    auto version = [&] {
        auto r = rig.client().Get((std::string("/v1/config?install=") + kInstallA).c_str());
        return Json::parse(r->body);
    };
    const Json before = version();
    writeFile(rig.configPath, "{\"values\": {\"PlayerSpeed\": 12}}");
    const Json changed = version();
    EXPECT_NE(changed["version"], before["version"]);
    EXPECT_EQ(changed["values"], Json({{"PlayerSpeed", 12}}));
    writeFile(rig.configPath, "{\"values\": {\"PlayerSpeed\": 12,,}}");
    EXPECT_EQ(version(), changed);
}

TEST(LiveServer, ABatchSentTwiceIsStoredOnce) {
    LiveRig rig;
    const Json batch = batchOf(
        kInstallA, "b1", Json::array({eventOf("level_start", "", 1, kNow), eventOf("level_complete", "", 1, kNow)}));
    auto first = rig.post(batch);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(Json::parse(first->body), Json({{"stored", 2}, {"duplicate", false}}));
    auto again = rig.post(batch);
    EXPECT_EQ(Json::parse(again->body), Json({{"stored", 0}, {"duplicate", true}}));
    EXPECT_EQ(rig.read("/v1/summary")["events"], 2);
    EXPECT_EQ(rig.read("/v1/summary")["batches"], 1);
}

TEST(LiveServer, ABadBatchIsRefusedNamingTheField) {
    LiveRig rig;
    Json badLevel = batchOf(kInstallA, "b", oneEvent());
    badLevel["events"][0]["level"] = "one";
    Json badKind =
        batchOf(kInstallA, "b", Json::array({eventOf("level_start", "", 1, kNow), eventOf("boom", "", 1, kNow)}));
    Json longName = batchOf(kInstallA, "b", oneEvent());
    longName["events"][0]["name"] = std::string(129, 'x');
    Json noTime = batchOf(kInstallA, "b", oneEvent());
    noTime["events"][0].erase("at");
    Json tooMany = batchOf(kInstallA, "b", Json::array());
    for (int i = 0; i < 501; ++i) tooMany["events"].push_back(eventOf("custom", "x", 1, kNow));
    struct Case {
        std::string body, words;
    } cases[] = {
        {"not json", "not valid JSON"},
        {"[]", "must be a JSON object"},
        {batchOf("0123", "b", oneEvent()).dump(), "install:"},
        {batchOf(kInstallA, "b/1", oneEvent()).dump(), "batch:"},
        {batchOf(kInstallA, "b", Json::array()).dump(), "events: must be a list of 1 to 500"},
        {tooMany.dump(), "events: must be a list of 1 to 500"},
        {badLevel.dump(), "events[0].level:"},
        {badKind.dump(), "events[1].kind: unknown kind"},
        {longName.dump(), "events[0].name:"},
        {noTime.dump(), "events[0].at:"},
    };
    for (const Case& c : cases) {
        auto r = rig.client().Post("/v1/events", c.body, "text/plain");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << c.body.substr(0, 80);
        EXPECT_NE(Json::parse(r->body)["error"].get<std::string>().find(c.words), std::string::npos) << r->body;
    }
    EXPECT_EQ(rig.read("/v1/summary")["events"], 0);
}

TEST(LiveServer, ABodyOver256KiBIs413) {
    LiveRig rig;
    Json big = batchOf(kInstallA, "big", Json::array());
    for (int i = 0; i < 300; ++i) big["events"].push_back(eventOf("custom", std::string(120, 'n'), 1, kNow));
    big["events"][0]["data"] = std::string(1024, 'd');
    ASSERT_LT(big.dump().size(), live::kMaxBodyBytes);
    EXPECT_EQ(rig.post(big)->status, 200);
    auto r = rig.client().Post("/v1/events", std::string(live::kMaxBodyBytes + 1, ' '), "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413);
}

TEST(LiveServer, OneInstallOverItsBatchesAMinuteIs429WithRetryAfter) {
    LiveRig rig(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rig.post(batchOf(kInstallA, "b" + std::to_string(i), oneEvent()))->status, 200);
    auto r = rig.post(batchOf(kInstallA, "b3", oneEvent()));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 429);
    const int wait = std::atoi(r->get_header_value("Retry-After").c_str());
    EXPECT_GE(wait, 1);
    EXPECT_LE(wait, 60);
    // Another install is not held back.
    EXPECT_EQ(rig.post(batchOf("fedcba9876543210fedcba9876543210", "b0", oneEvent()))->status, 200);
}

TEST(LiveServer, ReadsNeedTheToken) {
    LiveRig rig;
    for (const char* path : {"/v1/summary", "/v1/funnel", "/v1/experiments", "/v1/days", "/v1/ads", "/dashboard"}) {
        auto none = rig.client().Get(path);
        ASSERT_TRUE(none);
        EXPECT_EQ(none->status, 401) << path;
        auto wrong = rig.client().Get(path, {{"Authorization", "Bearer rig-read-token-012345678"}});
        EXPECT_EQ(wrong->status, 401) << path;
        auto right = rig.client().Get(path, {{"Authorization", std::string("Bearer ") + kRigToken}});
        EXPECT_EQ(right->status, 200) << path;
    }
    // The dashboard's sign-in form sets a cookie the page then takes.
    auto signIn =
        rig.client().Post("/dashboard", std::string("token=") + kRigToken, "application/x-www-form-urlencoded");
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->status, 303);
    const std::string cookie = signIn->get_header_value("Set-Cookie");
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
    auto page = rig.client().Get("/dashboard", {{"Cookie", cookie.substr(0, cookie.find(';'))}});
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(rig.client().Post("/dashboard", "token=guess", "application/x-www-form-urlencoded")->status, 401);
}

TEST(LiveServer, ThePortChosenIsOnTheFirstLine) {
    const std::string dir = freshFolder("live-bin");
    const std::string command = std::string(TALLSTACK_LIVE_BINARY) + " --data " + dir + " --port 0 --config " +
                                TALLSTACK_SOURCE_DIR "/live/config.json 2>/dev/null & echo $! > " + dir + "/pid";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    int port = 0;
    EXPECT_EQ(std::sscanf(line, "tallstack-live listening on http://127.0.0.1:%d/", &port), 1) << line;
    httplib::Client c("127.0.0.1", port);
    auto r = c.Get((std::string("/v1/config?install=") + kInstallA).c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    const std::string pid = readFile(dir + "/pid");
    std::system(("kill " + pid).c_str());
    ::pclose(out);
    fs::remove_all(dir);
}
