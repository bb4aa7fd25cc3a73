// The live client against a transport the test answers by hand: the configuration it serves,
// the batches it sends and when, what it keeps through failures and a kill, and the queue's
// stored form.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "TestEngine.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "services/LiveClient.h"
#include "platform/services/Services.h"

namespace {

using nlohmann::json;

struct Sent {
    // The answers below use the same numbers: 1 asks for live.json, 2 for the configuration, 3
    // sends a batch of events.
    int id;
    std::string url;
    // Holds nothing when the client passed a null body, so a request without a body stays distinct
    // from one whose body is blank.
    std::optional<std::string> body;
};

// Requests pile up in `sent`; an answer reaches the client at its next poll.
struct FakeTransport : ts::LiveTransport {
    std::vector<Sent> sent;
    std::deque<ts::LiveAnswer> answers;
    // The text is copied because the pointer belongs to the caller and the tests read the body
    // many frames later.
    void send(int id, const std::string& url, const std::string* body) override {
        sent.push_back({id, url, body ? std::optional<std::string>(*body) : std::nullopt});
    }
    // Hands over the waiting answers in the order they were queued and leaves none behind; it
    // appends to `out` without clearing it.
    void poll(std::vector<ts::LiveAnswer>& out) override {
        for (; !answers.empty(); answers.pop_front()) out.push_back(answers.front());
    }
};

constexpr const char* kServer = "http://127.0.0.1:1";
const std::string kConfigReply = R"({"values": {"FinishAnimationAB": 1, "IncomeUpgradeValue": 0.5},
                                     "cohorts": {"FinishAnimationAB": "B"}, "version": "v7"})";

// One run of the game: an engine, its store carried over from the run before, and the client.
struct GameRun {
    // Declared before the client, so it exists when the constructor stores the preferences and is
    // torn down after the client that was given it.
    TestEngine engine;
    FakeTransport* transport = nullptr;
    std::unique_ptr<LiveClient> client;
    int loadedNotices = 0;

    // The stored values go in before the client is made, because the client looks for an install
    // id and a left-over queue there. Without arguments the run is a first start against kServer.
    explicit GameRun(const std::map<std::string, ts::PrefValue>& stored = {}, const std::string& server = kServer) {
        for (const auto& [key, value] : stored) {
            // A value holds one type at a time, so one of the three setters runs and the
            // preference keeps the type it had in the earlier run.
            if (auto* i = std::get_if<int>(&value)) ts::Prefs().setInt(key, *i);
            if (auto* f = std::get_if<float>(&value)) ts::Prefs().setFloat(key, *f);
            if (auto* s = std::get_if<std::string>(&value)) ts::Prefs().setString(key, *s);
        }
        auto t = std::make_unique<FakeTransport>();
        transport = t.get();
        // Hooked up before start() so that an early notice would be counted too. The callback
        // keeps `this`, so a GameRun must stay where it was built.
        ts::Sdks().analytics.onRemoteConfigLoaded.push_back([this] { ++loadedNotices; });
        client = std::make_unique<LiveClient>(engine, std::move(t), server);
        client->start();
    }
    // Sixty frames make one second of game time, which is how the waits below are to be read.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
    }
    // Queues the answer and runs one frame, in which the client polls it. A request the client
    // makes in reply during that frame is already in `sent` when this returns. Status 0 stands for
    // no answer at all.
    void answer(int id, int status, std::string body = "", std::string retryAfter = "") {
        transport->answers.push_back({id, status, std::move(body), std::move(retryAfter)});
        frames(1);
    }
    // The events requests sent so far, read back.
    std::vector<json> batches() const {
        std::vector<json> out;
        for (const Sent& s : transport->sent)
            if (s.id == 3) out.push_back(json::parse(*s.body));
        return out;
    }
    bool logged(const std::string& piece) {
        for (const ts::LogLine& l : ts::Log().take())
            if (l.text.find(piece) != std::string::npos) return true;
        return false;
    }
    ts::AnalyticsSdk& sdk() { return ts::Sdks().analytics; }
    json status() const { return json::parse(client->status().dump()); }
};

TEST(LiveClient, AsksForTheConfigurationOnceAndServesItWithOneNotice) {
    GameRun run;
    run.frames(3);
    ASSERT_EQ(run.transport->sent.size(), 1u);
    const std::string install = ts::Prefs().getString(LiveClient::kInstallIdKey);
    EXPECT_EQ(install.size(), 32u);
    EXPECT_EQ(run.transport->sent[0].url, std::string(kServer) + "/v1/config?install=" + install);
    EXPECT_EQ(run.loadedNotices, 0);

    run.answer(2, 200, kConfigReply);
    EXPECT_EQ(run.loadedNotices, 1);
    EXPECT_EQ(run.sdk().getInt("FinishAnimationAB", -1), 1);
    EXPECT_FLOAT_EQ(run.sdk().getFloat("IncomeUpgradeValue", -1), 0.5f);
    EXPECT_EQ(run.status()["cohorts"], json({{"FinishAnimationAB", "B"}}));
    run.frames(200);
    EXPECT_EQ(run.transport->sent.size(), 1u);
    EXPECT_EQ(run.loadedNotices, 1);
}

TEST(LiveClient, LoadsNothingFromAFailedOrBadConfigurationAnswer) {
    const struct {
        int status;
        const char* body;
        const char* logged;
    } cases[] = {
        {0, "", "no answer"},
        {503, R"({"error": "store down"})", "HTTP 503: store down"},
        {400, R"({"error": "install: not 32 hex digits"})", "HTTP 400"},
        {200, "not json", "not valid JSON"},
        {200, R"([1, 2])", "not a JSON object"},
        {200, R"({"values": [1]})", "\"values\" is not an object"},
        {200, R"({"values": {}, "cohorts": {"a": 3}})", "cohort \"a\""},
        {200, R"({"values": {}, "version": 7})", "\"version\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        GameRun run;
        run.frames(1);
        run.answer(2, c.status, c.body);
        EXPECT_EQ(run.loadedNotices, 0);
        EXPECT_EQ(run.sdk().getInt("FinishAnimationAB", -1), -1);
        // Even when part of the answer is well formed, as `values` is in the last two cases, the
        // answer is refused whole.
        EXPECT_EQ(run.status()["config"], "failed");
        EXPECT_TRUE(run.logged(c.logged));
    }
}

TEST(LiveClient, SendsTheEventsAtTheLevelsEndInOneBatch) {
    GameRun run;
    run.frames(1);
    run.sdk().levelStarted(1);
    run.sdk().customEvent("atm_collected", 1, "40");
    run.frames(30);
    EXPECT_TRUE(run.batches().empty()) << "nothing is sent in the middle of a level";
    run.sdk().levelCompleted(1);
    run.frames(1);
    const auto batches = run.batches();
    ASSERT_EQ(batches.size(), 1u);
    const json& b = batches[0];
    EXPECT_EQ(b["install"], ts::Prefs().getString(LiveClient::kInstallIdKey));
    EXPECT_EQ(b["dropped"], 0);
    EXPECT_EQ(b["batch"].get<std::string>().size(), 32u);
    EXPECT_EQ(b["session"].get<std::string>().size(), 16u);
    ASSERT_EQ(b["events"].size(), 3u);
    EXPECT_EQ(b["events"][0]["kind"], "level_start");
    EXPECT_EQ(b["events"][1]["name"], "atm_collected");
    EXPECT_EQ(b["events"][1]["data"], "40");
    EXPECT_EQ(b["events"][2]["kind"], "level_complete");
    EXPECT_EQ(b["events"][2]["level"], 1);
    // Seconds of wall-clock time since 1970; a time counted from the game's start would be far
    // below this.
    EXPECT_GT(b["events"][2]["at"].get<double>(), 1.7e9);

    run.answer(3, 200, R"({"stored": 3, "duplicate": false})");
    EXPECT_EQ(run.status()["queued"], 0);
    run.frames(600);
    EXPECT_EQ(run.batches().size(), 1u);
}

TEST(LiveClient, KeepsABatchThroughFailuresAndSendsItAgainWithBackoff) {
    GameRun run;
    run.frames(1);
    run.sdk().levelFailed(2);
    run.frames(1);
    const std::string id = run.batches().at(0)["batch"];
    run.answer(3, 503, R"({"error": "busy"})");
    EXPECT_TRUE(run.logged("events not sent (HTTP 503: busy)"));
    run.frames(80);  // 1.3 s: sooner than the shortest first retry (2 s less a quarter)
    EXPECT_EQ(run.batches().size(), 1u);
    // With the 80 before it this makes 3 s, past the longest first wait of 2.5 s (2 s plus a
    // quarter).
    run.frames(100);
    ASSERT_EQ(run.batches().size(), 2u);
    EXPECT_EQ(run.batches()[1]["batch"], id) << "the same batch, so the server keeps it once";

    // The server's Retry-After outlasts the backoff.
    run.answer(3, 429, R"({"error": "slow down"})", "30");
    // 29 s is beyond even the third try's longest wait of 10 s, yet still short of the 30 s asked
    // for; the 62 frames after it cross that line.
    run.frames(60 * 29);
    EXPECT_EQ(run.batches().size(), 2u);
    run.frames(62);
    ASSERT_EQ(run.batches().size(), 3u);
    // No answer counts as a third failure in a row, and the batch is kept for it as for an HTTP
    // error.
    run.answer(3, 0);
    run.frames(60 * 10);  // the third try waits 6 to 10 s
    ASSERT_EQ(run.batches().size(), 4u);
    run.answer(3, 200, "{}");
    EXPECT_EQ(run.status()["queued"], 0);
    EXPECT_EQ(run.status()["failures"], 0);
}

// 400 and 413 are about the batch itself, so sending it again would fail the same way and hold up
// what comes after; the 503 and 429 above keep it.
TEST(LiveClient, DropsABatchTheServerCanNeverTakeAndGoesOn) {
    for (int status : {400, 413}) {
        GameRun run;
        run.frames(1);
        run.sdk().levelCompleted(1);
        run.frames(1);
        run.answer(3, status, R"({"error": "events[0].kind: unknown kind"})");
        EXPECT_TRUE(run.logged("refused a batch of 1 events"));
        EXPECT_EQ(run.status()["queued"], 0);
        run.sdk().levelCompleted(2);
        run.frames(1);
        ASSERT_EQ(run.batches().size(), 2u);
        EXPECT_EQ(run.batches()[1]["events"][0]["level"], 2);
    }
}

TEST(LiveClient, AKilledRunsBatchIsSentAgainUnderItsIdByTheNextRun) {
    std::map<std::string, ts::PrefValue> stored;
    std::string id, install;
    {
        GameRun first;
        first.frames(1);
        first.sdk().levelCompleted(1);
        first.frames(1);
        id = first.batches().at(0)["batch"];
        install = ts::Prefs().getString(LiveClient::kInstallIdKey);
        first.sdk().levelStarted(2);  // after the batch left: not in it
        first.frames(1);
        // The snapshot is taken while the first run is still alive, so nothing its teardown may
        // write can reach the second run.
        stored = ts::Prefs().values();  // killed here: the answer never comes
    }
    GameRun second(stored);
    second.frames(1);
    EXPECT_EQ(ts::Prefs().getString(LiveClient::kInstallIdKey), install);
    auto batches = second.batches();
    ASSERT_EQ(batches.size(), 1u) << "what the last run left goes at start";
    EXPECT_EQ(batches[0]["batch"], id);
    ASSERT_EQ(batches[0]["events"].size(), 1u);
    EXPECT_EQ(batches[0]["events"][0]["kind"], "level_complete");
    // A duplicate is as good as a success: the batch leaves the queue and the rest goes out in the
    // same frame under a new id.
    second.answer(3, 200, R"({"stored": 0, "duplicate": true})");
    batches = second.batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_NE(batches[1]["batch"], id);
    EXPECT_EQ(batches[1]["session"], batches[0]["session"]) << "an event goes with the session that made it";
    EXPECT_EQ(batches[1]["events"][0]["kind"], "level_start");
}

TEST(LiveClient, AFullQueueDropsTheOldestOutsideTheBatchAndReportsThem) {
    GameRun run;
    run.frames(1);
    run.sdk().levelCompleted(1);
    run.frames(1);  // a batch of one on its way, never answered yet
    // With the one in flight, kMaxEvents + 25 events were made, so 25 have to go. The event in
    // flight is spared, since its batch may already be with the server, so e0 to e24 are dropped
    // and e25 becomes the oldest left outside it.
    for (size_t i = 0; i < LiveEventQueue::kMaxEvents + 24; ++i) run.sdk().customEvent("e" + std::to_string(i), 1);
    EXPECT_EQ(run.status()["queued"], LiveEventQueue::kMaxEvents);
    EXPECT_EQ(run.status()["dropped"], 25);
    run.answer(3, 200, "{}");
    auto b = run.batches();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[1]["dropped"], 25);
    EXPECT_EQ(b[1]["events"].size(), LiveEventQueue::kMaxBatchEvents);
    EXPECT_EQ(b[1]["events"][0]["name"], "e25") << "the oldest went first";
    run.answer(3, 200, "{}");
    b = run.batches();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[2]["dropped"], 0) << "drops are reported once";
    EXPECT_EQ(run.status()["dropped"], 0);
}

TEST(LiveClient, LosingFocusSendsAtOnce) {
    GameRun run;
    run.frames(1);
    run.sdk().customEvent("shop_open", 3);
    // No frame follows, so the batch has to leave from within the focus change itself.
    run.engine.get().setFocus(false);
    EXPECT_EQ(run.batches().size(), 1u);
}

TEST(LiveClient, ThePagesLiveJsonNamesTheServerOrNone) {
    {
        GameRun none({}, "");
        none.frames(1);
        ASSERT_EQ(none.transport->sent.size(), 1u);
        EXPECT_EQ(none.transport->sent[0].url, "live.json");
        // Made while the server is still unknown; the 404 must throw it away, and the level's end
        // after it must not be sent either.
        none.sdk().levelStarted(1);
        none.answer(1, 404);
        none.sdk().levelCompleted(1);
        none.frames(10);
        EXPECT_EQ(none.transport->sent.size(), 1u);
        EXPECT_FALSE(ts::Prefs().hasKey(LiveClient::kInstallIdKey)) << "no trace without a server";
        EXPECT_FALSE(ts::Prefs().hasKey(LiveEventQueue::kPrefKey));
        EXPECT_TRUE(none.client->idle());
    }

    for (const char* bad : {R"({"server": "ftp://x"})", R"({"server": 1})", "{", R"({"server": "http://a b"})"}) {
        GameRun run({}, "");
        run.frames(1);
        run.answer(1, 200, bad);
        run.frames(3);
        EXPECT_EQ(run.transport->sent.size(), 1u) << bad;
        EXPECT_TRUE(run.logged("no live server")) << bad;
    }

    GameRun own({}, "");
    own.frames(1);
    own.sdk().levelStarted(1);  // before the answer: kept for the server
    own.answer(1, 200, R"({"server": ""})");
    ASSERT_EQ(own.transport->sent.size(), 2u);
    // The URL is a bare path, so it resolves against the page that served live.json.
    EXPECT_EQ(own.transport->sent[1].url.rfind("/v1/config?install=", 0), 0u);
    own.sdk().levelCompleted(1);
    // The configuration request is still unanswered, so events do not wait for it.
    own.frames(1);
    ASSERT_EQ(own.batches().size(), 1u);
    EXPECT_EQ(own.transport->sent.back().url, "/v1/events");
    EXPECT_EQ(own.batches()[0]["events"].size(), 2u);
}

TEST(LiveClient, ReplacesAStoredInstallIdThatIsNotOne) {
    GameRun run({{LiveClient::kInstallIdKey, std::string("not-an-id")}});
    // No frame has run yet: the id is replaced by the time the client has started.
    const std::string id = ts::Prefs().getString(LiveClient::kInstallIdKey);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(run.logged("is not 32 hex digits"));
}

TEST(LiveEventQueue, ReadsItsOwnTextBackAndKeepsTheWholeEventsOfADamagedOne) {
    LiveEventQueue q;
    q.push({"s1", {"level_start", "", 1, std::nullopt}, 100});
    // Name and data are made longer than the queue keeps, to see both cut to their limits in the
    // stored text.
    q.push({"s1", {"custom", std::string(300, 'n'), 1, std::string(2000, 'd')}, 101});
    q.push({"s2", {"level_fail", "", 1, std::nullopt}, 102});
    ASSERT_EQ(q.batch("b1").count, 2u) << "a batch holds one session's events";
    LiveEventQueue back;
    EXPECT_EQ(back.read(q.text()), "");
    EXPECT_EQ(back.text(), q.text());
    // The batch under way is part of the stored text; that is how a killed run's batch keeps its
    // id.
    EXPECT_EQ(back.pending().id, "b1");
    json events = json::parse(q.text())["events"];
    EXPECT_EQ(events[1]["name"].get<std::string>().size(), LiveEventQueue::kMaxNameBytes);
    EXPECT_EQ(events[1]["data"].get<std::string>().size(), LiveEventQueue::kMaxDataBytes);

    json damaged = json::parse(q.text());
    // Breaks the second of the batch's two events. With its contents changed the batch cannot keep
    // its id, because the server could take the shorter batch for the one it knows.
    damaged["events"][1]["kind"] = "unknown";
    LiveEventQueue partial;
    EXPECT_NE(partial.read(damaged.dump()).find("1 unreadable events"), std::string::npos);
    EXPECT_EQ(partial.size(), 2u);
    EXPECT_EQ(partial.pending().id, "") << "a damaged batch goes again under a new id";
    // Valid JSON that is not an object is refused too, and the two events read before are cleared
    // rather than kept.
    EXPECT_NE(partial.read("[]"), "");
    EXPECT_EQ(partial.size(), 0u);
}

}  // namespace
