// What the player sees of the run's money, in the real game scene, through the objects the
// automation's `object NAME` query shows: pop-ups over pickups and ATMs, the gate tags, and
// the finish's hand-over from the money tag over the runner to the column's counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutomationTestRig.h"
#include "TallstackProcess.h"
#include "app/GameAutomation.h"
#include "app/UiAutomation.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "scenes/GameScenes.h"

using nlohmann::json;

namespace {

// The game scene playing one level file, driven by scripts; the runner runs straight down
// the middle while the finger is held.
struct RunFeedback : ::testing::Test {
    TempFolder levels;
    AutomationTestRig rig;

    void play(const std::string& levelJson) {
        levels.write("level01.json", levelJson);
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        registerGameAutomation(rig.protocol);
        registerScreenAutomation(rig.protocol);
        GameSceneOptions options;
        options.levelsDir = levels.path().string();
        registerGameScenes(rig.engine, options);
    }
    // Runs `script`; an `object` query for a name nothing has replies with an error.
    std::vector<json> run(const std::string& script) {
        rig.run(script);
        return rig.replies();
    }
    static std::string repeat(int times, const std::string& lines) {
        std::string s;
        for (int i = 0; i < times; ++i) s += lines;
        return s;
    }
    size_t objectCount() {
        size_t n = 0;
        ts::Scenes().forEachObject([&](ts::GameObject&) { ++n; });
        return n;
    }
    static bool shows(const json& reply) { return !reply.contains("error") && reply.at("active").get<bool>(); }
    static std::string text(const json& reply) { return shows(reply) ? reply.value("text", "") : ""; }
};

constexpr const char* kStart = "load 1\nwait 0.5\ntap FirstTap\npress 0.5 0.3\n";

}  // namespace

// Six bills in a row are picked up 0.125 s apart: one pop-up counts them up to +6 (a pop-up
// per bill, made or shown, would be a new object or a second "+1"), then goes away. The
// starting stack that the upgrades build before the first tap shows none.
TEST_F(RunFeedback, APickupStreakCountsUpInOnePopUpThatThenGoesAway) {
    play(R"({ "trackLength": 120, "objects": [ { "type": "billLine", "x": 0, "z": 8, "count": 6 } ] })");
    const auto before = run("setpref float IncStackLevel 3\nload 1\nwait 0.5\nobject pickupPopup\nstate\n");
    ASSERT_EQ(before.size(), 2u);
    EXPECT_FALSE(shows(before[0])) << before[0];
    const double stack = before[1]["handScore"].get<double>();
    ASSERT_GT(stack, 0.0);

    const size_t objects = objectCount();
    const auto streak = run("tap FirstTap\npress 0.5 0.3\n" + repeat(60, "frames 2\nobject pickupPopup\n") + "state\n");
    std::vector<std::string> seen;
    for (size_t i = 0; i + 1 < streak.size(); ++i)
        if (const std::string t = text(streak[i]); !t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
    EXPECT_EQ(seen, (std::vector<std::string>{"+1", "+2", "+3", "+4", "+5", "+6"}));
    EXPECT_DOUBLE_EQ(streak.back()["handScore"].get<double>(), stack + 6.0);
    EXPECT_EQ(objectCount(), objects);
    EXPECT_FALSE(shows(streak[streak.size() - 2])) << "still showing 2 s after the streak began";
}

// A gate tag says what the gate did to the money: up doubles it, down halves it; a bill a
// gate cannot change gets no tag.
struct GateCase {
    const char* kind;
    const char* gate;
    const char* tag;  // empty: none
};

struct RunGateTag : RunFeedback, ::testing::WithParamInterface<GateCase> {};

TEST_P(RunGateTag, NamesTheChange) {
    const GateCase c = GetParam();
    play(std::string(R"({ "trackLength": 120, "objects": [ { "type": "bill", "x": 0, "z": 8, "kind": ")") + c.kind +
         R"(" }, { "type": ")" + c.gate + R"(", "x": 0, "z": 16, "width": 3 } ] })");
    const auto r = run(std::string(kStart) + "wait 1\n" + repeat(50, "frames 2\nobject gateTag\n"));
    std::string tag;
    for (const json& reply : r)
        if (const std::string t = text(reply); !t.empty()) tag = t;
    EXPECT_EQ(tag, c.tag);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RunGateTag,
                         ::testing::Values(GateCase{"cash", "upgradeGate", "x2"}, GateCase{"gold", "upgradeGate", "x2"},
                                           GateCase{"gem", "upgradeGate", ""}, GateCase{"gold", "downgradeGate", "/2"},
                                           GateCase{"gem", "downgradeGate", "/2"},
                                           GateCase{"cash", "downgradeGate", ""}),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             return std::string(info.param.kind) + "Through" + info.param.gate;
                         });

// Three gold bills go into an ATM across the runner's path: its count shows the money that
// went in (2 each), not the number of bills.
TEST_F(RunFeedback, AnAtmDepositShowsTheAmountThatWentIn) {
    play(R"({ "trackLength": 120, "objects": [ { "type": "billLine", "x": 0, "z": 8, "count": 3, "kind": "gold" },
                                              { "type": "atm", "x": 0, "z": 24 } ] })");
    const auto r = run(std::string(kStart) + "wait 1.5\n" + repeat(60, "frames 2\nobject atmPopup\n") + "state\n");
    std::string last;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        if (const std::string t = text(r[i]); !t.empty()) last = t;
    ASSERT_DOUBLE_EQ(r.back()["atmCollectedMoney"].get<double>(), 6.0);
    EXPECT_EQ(last, "+6");
}

// Reaching the finish empty-handed loses the run: the money tag over the runner showed the
// empty hand on the way, and goes with the loss instead of lying on the finish disc as a "0"
// under the game-over panel.
TEST_F(RunFeedback, AnEmptyHandedFinishLosesTheRunAndTakesTheMoneyTagAway) {
    play(R"({ "trackLength": 60, "objects": [] })");
    const auto r = run(std::string(kStart) + "wait 1\nobject handscoreText\nwait 9\nstate\nobject handscoreText\n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(text(r[0]), "0");
    ASSERT_EQ(r[1]["state"], "Lose");
    EXPECT_FALSE(shows(r[2])) << r[2];
}

// An obstacle's "-N" shows the money that left the row, where the row now ends: eight gold
// bills (2 each) run into a card standing in the lane and are knocked off one by one, or a
// card sweeping across cuts the row four bills in first. Either way one pop-up counts the
// loss up to everything the hand lost.
struct LossCase {
    const char* name;
    const char* obstacle;
    const char* first;  // the first count shown
};

struct RunLossPopup : RunFeedback, ::testing::WithParamInterface<LossCase> {};

TEST_P(RunLossPopup, CountsTheMoneyTheRowLost) {
    const LossCase c = GetParam();
    play(std::string(R"({ "trackLength": 120, "objects": [
                                { "type": "billLine", "x": 0, "z": 8, "count": 8, "kind": "gold" }, )") +
         c.obstacle + " ] }");
    const auto r = run(std::string(kStart) + "wait 2\nstate\n" + repeat(60, "frames 2\nobject lossPopup\n") + "state\n");
    ASSERT_DOUBLE_EQ(r.front()["handScore"].get<double>(), 16.0);
    std::vector<std::string> seen;
    for (size_t i = 1; i + 1 < r.size(); ++i)
        if (const std::string t = text(r[i]); !t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
    ASSERT_FALSE(seen.empty()) << "no loss shown";
    EXPECT_EQ(seen.front(), c.first);
    const double lost = 16.0 - r.back()["handScore"].get<double>();
    EXPECT_GT(lost, 0.0);
    EXPECT_EQ(seen.back(), "-" + std::to_string(static_cast<int>(lost)));
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, RunLossPopup,
    ::testing::Values(LossCase{"KnockedOffOneByOne", R"({ "type": "card", "x": 0, "z": 30 })", "-2"},
                      LossCase{"CutFourBillsIn",
                               R"({ "type": "card", "x": -1.9, "z": 30, "startDelay": 3.2, "phases": [
                                      { "mode": "move", "vector": [3.8, 0, 0], "time": 0.25, "ease": "linear" },
                                      { "mode": "move", "vector": [-3.8, 0, 0], "time": 3, "ease": "linear" } ] })",
                               "-8"}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

// Frame by frame from the finish line to the win: the money tag shows the carried amount
// until the column's counter takes over, the amount flies into the column as the count
// starts, nothing ever reads "$0" and the count only goes up; the pile's bill count never
// lies on the finish disc; the top row is away while the column rises (it gives way from the
// finish line, where the column's labels come in) and is back when the level is won.
TEST_F(RunFeedback, TheFinishHandsTheMoneyToTheColumnsCounterAndTheTopRowGivesWay) {
    play(R"({ "trackLength": 60, "objects": [ { "type": "billLine", "x": 0, "z": 8, "count": 12 } ] })");
    run(std::string(kStart) + "wait 7\n");
    const std::string frame =
        "frames 1\nstate\nobject handscoreText\nobject finishMultiplyMoneyIndicatorText\nobject moneyText\n"
        "object levelTxts0\nobject coinCounter\nobject handOverPopup\n";
    const auto r = run(repeat(480, frame));
    ASSERT_EQ(r.size(), 480u * 7u);

    const std::string carried = "12";
    bool counting = false, flew = false;
    int countedFrames = 0;
    double shownCount = -1.0;
    for (size_t f = 0; f < 480; ++f) {
        const json* q = &r[f * 7];
        const json &state = q[0], &tag = q[1], &counter = q[2], &pileCount = q[3], &level = q[4], &coins = q[5],
                   &flight = q[6];
        SCOPED_TRACE("frame " + std::to_string(state["frame"].get<int>()));
        EXPECT_FALSE(shows(pileCount));
        for (const json* label : {&tag, &counter}) EXPECT_NE(text(*label), "$0");
        if (state["state"] == "Win") {
            EXPECT_TRUE(counting);
            break;
        }
        if (!shows(counter)) {
            EXPECT_FALSE(counting) << "the counter went away before the win";
            EXPECT_EQ(text(tag), carried);
            continue;
        }
        if (!counting) flew = text(flight) == carried;
        counting = true;
        ++countedFrames;
        EXPECT_FALSE(shows(tag));
        if (const std::string t = text(counter); !t.empty()) {
            EXPECT_GE(std::stod(t), shownCount) << "the count went down";
            shownCount = std::stod(t);
        }
        if (countedFrames > 30) {
            EXPECT_FALSE(shows(level) || shows(coins)) << "a top label over the column";
        }
    }
    EXPECT_TRUE(counting);
    EXPECT_TRUE(flew) << "the carried amount did not fly into the column";
    EXPECT_GT(shownCount, 12.0);  // counted up to 12, then multiplied
    for (const char* top : {"levelTxts0", "coinCounter"}) {
        const ts::GameObject* go = ts::Scenes().findByName(top);
        ASSERT_NE(go, nullptr) << top;
        EXPECT_TRUE(go->activeSelf()) << top << " did not come back";
    }
}
