#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "TestEngine.h"
#include "platform/DebugLog.h"
#include "platform/SceneManager.h"
#include "scenes/GameScenes.h"
#include "platform/NumberText.h"
#include "services/DesignParams.h"
#include "services/VantorSdk.h"
#include "services/WholeNumbers.h"
#include "platform/services/Services.h"
#include "platform/PreferenceStore.h"

namespace {
// Both tables: the cached parameters and the player's own settings.
template <class F>
void forEveryRow(F f) {
    for (const DesignParam& row : kDesignParams) f(row);
    for (const DesignParam& row : kPlayerParams) f(row);
}

struct RemoteFixture : ::testing::Test {
    TestEngine engine;
    RemoteFixture() {
        ts::Scenes().registerScene(0, "Game", [] { ts::GameObject::create("sdk").addComponent<VantorSdk>(); });
        ts::Scenes().loadSceneNow(0);
        engine.frame(1.0f / 60);  // start: subscribes
    }
};
}  // namespace

TEST_F(RemoteFixture, FreshInstallReadsTheDefaults) {
    const DPManager defaults;
    forEveryRow([&](const DesignParam& row) {
        std::visit(
            [&](auto field) {
                if constexpr (std::is_same_v<decltype(field), int DPManager::*>)
                    EXPECT_EQ(designInt(field), defaults.*field) << row.prefKey;
                else if constexpr (std::is_same_v<decltype(field), float DPManager::*>)
                    EXPECT_EQ(designFloat(field), defaults.*field) << row.prefKey;
                else EXPECT_EQ(designString(field), defaults.*field) << row.prefKey;
            },
            row.field);
    });
}

TEST_F(RemoteFixture, ThePlayersOwnSettingsReadUnderTheirNamesWithoutARange) {
    ts::Prefs().setInt("HapticsActive", 7);
    ts::Prefs().setFloat("IncomeValue", 1e6f);
    EXPECT_EQ(designInt(&DPManager::HapticsActive), 7);
    EXPECT_FLOAT_EQ(designFloat(&DPManager::IncomeValue), 1e6f);
    EXPECT_EQ(designParam(&DPManager::HapticsActive).remoteKey, nullptr);
}

TEST(DesignParams, EveryFieldFindsItsOwnRowAndSoItsKey) {
    size_t rows = 0;
    forEveryRow([&rows](const DesignParam& row) {
        ++rows;
        std::visit([&row](auto field) { EXPECT_EQ(&designParam(field), &row) << row.prefKey; }, row.field);
    });
    // Fields cannot be listed, so they are counted: a new one needs its row and this count.
    EXPECT_EQ(rows, 22u) << "every DPManager field has a row in src/services/DesignParams.cpp";
}

TEST_F(RemoteFixture, RefreshWritesEveryKeyAndAbsentOnesGetDefaults) {
    auto& sdk = ts::Sdks().analytics;
    ts::Prefs().setInt("PlayerSpeed", 12);  // cached by an earlier load
    sdk.setRemoteValue("InterstitialInterval", 45);
    sdk.setRemoteValue("Interval", 99);  // the cache key is not a remote key
    sdk.notifyRemoteConfigLoaded();

    auto& prefs = ts::Prefs();
    EXPECT_EQ(prefs.getInt("Interval", 0), 45);
    EXPECT_EQ(prefs.getInt("PlayerSpeed", 0), DPManager().PlayerSpeed);
    for (const auto& p : kDesignParams) EXPECT_TRUE(prefs.hasKey(p.prefKey)) << p.prefKey;
    EXPECT_EQ(prefs.typeOf("IncomeUpgradeValue"), ts::PreferenceStore::Type::Float);
    EXPECT_EQ(prefs.typeOf("ContinueButtonDelay"), ts::PreferenceStore::Type::Int);
    EXPECT_EQ(prefs.typeOf("SkinsOrder"), ts::PreferenceStore::Type::String);
    EXPECT_FALSE(prefs.hasKey("HapticsActive"));
    EXPECT_FALSE(prefs.hasKey("IncomeValue"));
}

TEST_F(RemoteFixture, NotificationsLogTheirLines) {
    auto& sdk = ts::Sdks().analytics;
    ts::Log().take();
    sdk.notifyInitialized();
    sdk.notifyOpen(true);
    auto lines = ts::Log().take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Vantor SDK Initialized");
    EXPECT_EQ(lines[1].text, "Vantor Open Result, we can start the game or show gdpr -> True");
}

TEST(DesignParams, ARefreshInTheStartSceneLeavesNoManagerBehindForTheGameScene) {
    TestEngine engine;
    registerGameScenes(engine);
    ts::Scenes().loadSceneNow(0);
    engine.frame(1.0f / 60);
    ts::Sdks().analytics.notifyRemoteConfigLoaded();
    EXPECT_EQ(ts::Scenes().findByName("DPManager (Singleton)"), nullptr);
    ts::Scenes().loadSceneNow(1);
    ASSERT_NE(DPManager::Instance(), nullptr);
    EXPECT_EQ(DPManager::Instance()->gameObject().name(), "DPManager");
    EXPECT_EQ(ts::Scenes().findByName("DPManager (Singleton)"), nullptr);
}

namespace {
struct IntRange {
    const char* key;
    int DPManager::*field;
    int cached;
    std::optional<int> read;  // none: read as the default
};
constexpr std::nullopt_t kDefault = std::nullopt;
}  // namespace

// Every value with a meaning is read as it stands; only faults read as the default.
TEST_F(RemoteFixture, ACachedNumberOutsideItsRangeReadsAsTheDefaultAndIsNamedOnce) {
    const IntRange cases[] = {
        {"PlayerSpeed", &DPManager::PlayerSpeed, 0, kDefault},  // never reaches the finish
        {"PlayerSpeed", &DPManager::PlayerSpeed, -8, kDefault},
        {"PlayerSpeed", &DPManager::PlayerSpeed, 41, kDefault},  // gates and the finish start to be missed
        {"PlayerSpeed", &DPManager::PlayerSpeed, 1000000, kDefault},
        {"PlayerSpeed", &DPManager::PlayerSpeed, 1, 1},  // slow, but it finishes
        {"PlayerSpeed", &DPManager::PlayerSpeed, 40, 40},
        {"PlayerSensivity", &DPManager::PlayerSensivity, 0, 0},  // no steering: the run still ends
        {"PlayerSensivity", &DPManager::PlayerSensivity, -800, -800},
        {"PlayerSensivity", &DPManager::PlayerSensivity, INT_MAX, INT_MAX},
        {"ContinueButtonDelay", &DPManager::buttoninterval, 11, 11},
        {"ContinueButtonDelay", &DPManager::buttoninterval, INT_MAX, INT_MAX},  // the video only
        {"ContinueButtonDelay", &DPManager::buttoninterval, -1, -1},            // at once
        {"Interval", &DPManager::interstitialIntervarl, -1, -1},
        {"Interval", &DPManager::interstitialIntervarl, INT_MAX, INT_MAX},
        {"Interval", &DPManager::interstitialIntervarl, INT_MIN, INT_MIN},
        {"firstInterstitialLevel", &DPManager::firstInterstitialLevel, 0, 0},
        {"Factory_Intro_Level", &DPManager::Factory_Intro_Level, 0, 0},
        {"StackFrontStackLimit", &DPManager::StackFrontStackLimit, INT_MAX, kDefault},
        {"StackFrontStackLimit", &DPManager::StackFrontStackLimit, 0, kDefault},
        {"StackAmount", &DPManager::StackAmount, 0, kDefault},
        {"IncrementalRewardedAB", &DPManager::IncrementalRewardedAB, 3, 3},  // no rewarded look
        {"IncrementalRewardedAB", &DPManager::IncrementalRewardedAB, 2, 2},
        {"FinishAnimationAB", &DPManager::FinishAnimationAB, 2, kDefault},  // would mix both finishes
        {"FactoryButtonAB", &DPManager::FactoryButtonAB, 2, 2},             // any non-zero: the button
        {"FactoryButtonAB", &DPManager::FactoryButtonAB, -1, -1},
        {"KeepWalking", &DPManager::KeepWalking, 2, 2},  // anything but 1: off
        {"AtmPushbackAB", &DPManager::AtmPushbackAB, 7, 7},
        {"HapticsForceDeactive", &DPManager::HapticsForceDeactive, 2, 2},
        {"isBannerActive", &DPManager::banner, -1, -1},  // not 0: shown
    };
    for (const IntRange& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.cached));
        ts::Prefs().setInt(c.key, c.cached);
        ts::Log().take();
        const int read = c.read.value_or(DPManager::Instance()->*c.field);
        EXPECT_EQ(designInt(c.field), read);
        EXPECT_EQ(designInt(c.field), read);  // read every frame by some: named once
        const auto lines = ts::Log().take();
        ASSERT_EQ(lines.size(), c.read ? 0u : 1u);
        if (!lines.empty()) {
            EXPECT_EQ(lines[0].level, ts::LogLevel::Warning);
            EXPECT_EQ(lines[0].text.rfind("Design parameter \"" + std::string(c.key) + "\" is " +
                                              std::to_string(c.cached) + ", outside ",
                                          0),
                      0u)
                << lines[0].text;
        }
        if (&c == &cases[0]) {
            EXPECT_EQ(lines[0].text, "Design parameter \"PlayerSpeed\" is 0, outside 1 to 40; the default " +
                                         std::to_string(read) + " is used");
        }
    }
}

// Both ends of the range are the float's own: 0.01 is the float 0.0099999998.
TEST_F(RemoteFixture, AnIncomeStepThatIsNotPositiveOrIsHugeReadsAsTheDefault) {
    for (float cached : {0.0f, -1.0f, 0.0099f, 100.01f, 3e38f, std::nanf("")}) {
        ts::Prefs().setFloat("IncomeUpgradeValue", cached);
        EXPECT_EQ(designFloat(&DPManager::IncomeUpgradeValue), DPManager::Instance()->IncomeUpgradeValue) << cached;
    }
    for (float cached : {0.01f, 2.5f, 100.0f}) {
        ts::Prefs().setFloat("IncomeUpgradeValue", cached);
        EXPECT_EQ(designFloat(&DPManager::IncomeUpgradeValue), cached);
    }
}

// An offer level of 0 (or below) is a skin offered from the start, as the first one is.
TEST_F(RemoteFixture, OfferLevelsOfZeroAreKept) {
    ts::Prefs().setString("SkinOfferLevels", "0,-3,8");
    ts::Log().take();
    EXPECT_EQ(designList(&DPManager::SkinOfferLevels), (std::vector<int64_t>{0, -3, 8}));
    EXPECT_TRUE(ts::Log().take().empty());
}

namespace {

// The fault of a design default against its own range, or "".
std::string defaultFault(const DesignParam& row, const DPManager& defaults) {
    if (row.lo > row.hi) return "has an empty range in src/services/DesignParams.cpp";
    return std::visit(
        [&](auto field) {
            if constexpr (std::is_same_v<decltype(field), std::string DPManager::*>)
                return designListFault(row, defaults.*field);
            else return designRangeFault(row, defaults.*field);
        },
        row.field);
}

std::string settingsPage() {
    std::ifstream in(TALLSTACK_SOURCE_DIR "/docs/settings.md");
    return {std::istreambuf_iterator<char>(in), {}};
}

// The cells of the docs table row that names the cached key `key` first, or none.
std::vector<std::string> docsRow(const std::string& page, const std::string& key) {
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| \"", 0) != 0) continue;
        std::vector<std::string> cells;
        for (size_t from = 1, bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1) {
            std::string cell = line.substr(from, bar - from);
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
        }
        if (!cells.empty() && cells[0].find("\"" + key + "\"") != std::string::npos) return cells;
    }
    return {};
}

}  // namespace

// A default its own read would refuse: one line names the parameter and where it is written.
// Many other tests fail with it, each in its own way; this one says why.
TEST(DesignParams, EveryDefaultLiesInItsOwnRange) {
    TestEngine engine;
    const DPManager defaults;
    for (const DesignParam& row : kDesignParams)
        if (const std::string why = defaultFault(row, defaults); !why.empty())
            ADD_FAILURE() << "the default of \"" << row.prefKey << "\" in src/services/DPManager.h " << why;
}

// The defaults are written once, in DPManager; the docs table of ranges says the same.
TEST(DesignParams, TheDocsTableShowsEachDefaultAndRangeAsTheCodeHasThem) {
    TestEngine engine;
    const DPManager defaults;
    const std::string page = settingsPage();
    for (const DesignParam& row : kDesignParams) {
        const std::vector<std::string> cells = docsRow(page, row.prefKey);
        ASSERT_GE(cells.size(), 3u) << "docs/settings.md has no row for \"" << row.prefKey << "\"";
        const std::string& shown = cells[1];
        std::visit(
            [&](auto field) {
                if constexpr (std::is_same_v<decltype(field), std::string DPManager::*>) {
                    // Lists are shown by their first and last pieces.
                    const std::string& list = defaults.*field;
                    if (!isDesignList(row)) return;
                    EXPECT_EQ(shown.substr(0, shown.find(',')), list.substr(0, list.find(','))) << row.prefKey;
                    EXPECT_EQ(shown.substr(shown.rfind(',') + 1), list.substr(list.rfind(',') + 1)) << row.prefKey;
                } else if constexpr (std::is_same_v<decltype(field), float DPManager::*>) {
                    EXPECT_EQ(shown, ts::formatNumber(defaults.*field)) << row.prefKey;
                } else {
                    EXPECT_EQ(shown, ts::formatNumber(static_cast<double>(defaults.*field))) << row.prefKey;
                }
            },
            row.field);
        const std::string& range = cells[2];
        if (row.lo == INT_MIN && row.hi == INT_MAX) {
            EXPECT_EQ(range.rfind("any", 0), 0u) << row.prefKey << " takes any value: " << range;
        } else if (row.hi > 0) {
            EXPECT_NE(range.find(ts::formatNumber(row.lo)), std::string::npos) << row.prefKey << ": " << range;
            EXPECT_NE(range.find(ts::formatNumber(row.hi)), std::string::npos) << row.prefKey << ": " << range;
        }
    }
}

// The live server's file serves every remote key its default, so a server with the file as
// it stands changes nothing: it follows DPManager and holds no key the game does not read.
TEST(DesignParams, TheLiveServersBaseValuesAreTheDefaults) {
    TestEngine engine;
    const DPManager defaults;
    std::ifstream in(TALLSTACK_SOURCE_DIR "/live/config.json");
    const nlohmann::json values = nlohmann::json::parse(in).at("values");
    for (const DesignParam& row : kDesignParams) {
        SCOPED_TRACE(std::string("live/config.json, \"") + row.remoteKey + "\"");
        if (!values.contains(row.remoteKey)) {
            ADD_FAILURE() << "live/config.json has no \"" << row.remoteKey << "\"";
            continue;
        }
        const nlohmann::json& served = values[row.remoteKey];
        std::visit(
            [&](auto field) {
                if constexpr (std::is_same_v<decltype(field), float DPManager::*>)
                    EXPECT_EQ(served.is_number() ? served.get<float>() : NAN, defaults.*field) << served.dump();
                else EXPECT_EQ(served, defaults.*field) << "the default in src/services/DPManager.h";
            },
            row.field);
    }
    EXPECT_EQ(values.size(), std::size(kDesignParams))
        << "live/config.json serves a key the game does not read: " << values.dump();
}
