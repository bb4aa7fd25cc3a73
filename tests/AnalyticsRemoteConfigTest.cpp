// The remote configuration file and the cache refresh it drives: every refresh writes all
// cached keys, a wrong-typed value is left out and reported once, a broken file loads
// nothing, and the binary reads the file from the command line or the data folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "AdScene.h"
#include "TallstackProcess.h"
#include "services/AnalyticsStartup.h"
#include "services/DesignParams.h"
#include "services/RemoteConfigFile.h"
#include "platform/services/Services.h"
#include "platform/PreferenceStore.h"
#include "platform/DebugLog.h"

using adtest::AdScene;

namespace {

using Value = std::variant<int, float, std::string>;

// Every cached parameter: preference key and the default a fresh DPManager holds.
std::vector<std::pair<const char*, Value>> cacheDefaults(const DPManager& defaults) {
    std::vector<std::pair<const char*, Value>> rows;
    // Each table row holds a pointer to a DPManager member. The visit reads that member from
    // `defaults`, and the member's own type decides whether the Value is an int, a float or a
    // string.
    for (const DesignParam& p : kDesignParams)
        std::visit([&](auto field) { rows.emplace_back(p.prefKey, Value(defaults.*field)); }, p.field);
    return rows;
}

// Fixture for the in-process tests: cacheOldValues fills the store with marks, startWith runs a
// start with a given file, and cached reads a key back. A mark that is still there means no
// refresh wrote the key; a default in its place means one did.
struct RemoteConfig : AdScene {
    const DPManager defaults;  // the fields' own values: the defaults are written in DPManager alone

    // Every cached key set to something no default is, and the two keys the refresh leaves alone.
    void cacheOldValues() {
        auto& prefs = ts::Prefs();
        for (const auto& [key, value] : cacheDefaults(defaults)) {
            // The value's type picks the setter, so each key is stored with the type the refresh
            // uses for it. A new default equal to 77, 7.5 or "old" would make an untouched key
            // look refreshed.
            if (std::holds_alternative<int>(value)) prefs.setInt(key, 77);
            if (std::holds_alternative<float>(value)) prefs.setFloat(key, 7.5f);
            if (std::holds_alternative<std::string>(value)) prefs.setString(key, "old");
        }
        // These two are not in kDesignParams, so a refresh must leave them as they are.
        prefs.setInt("HapticsActive", 0);
        prefs.setFloat("IncomeValue", 3.0f);
    }
    // The app's start with `text` as the remote configuration file, through its first frame.
    void startWith(const std::string& text) {
        launch();
        // The text is loaded before the SDK start, which is told whether that worked; a failed
        // load must not lead to a refresh.
        const bool loaded = loadRemoteConfigText(text, "remote-config.json", ts::Sdks().analytics, ts::Log());
        startAnalyticsSdk(engine, loaded);
        frame();
    }
    Value cached(const char* key, const Value& like) {
        auto& prefs = ts::Prefs();
        if (std::holds_alternative<int>(like)) return prefs.getInt(key, -1);
        if (std::holds_alternative<float>(like)) return prefs.getFloat(key, -1.0f);
        return prefs.getString(key, "<none>");
    }
};

}  // namespace

TEST_F(RemoteConfig, ARefreshWritesEveryKeyWithTheDefaultsForTheAbsentOnes) {
    cacheOldValues();
    startWith(R"({"InterstitialInterval": 45})");
    for (const auto& [key, value] : cacheDefaults(defaults)) {
        SCOPED_TRACE(key);
        // The file's key is InterstitialInterval while the cache key is Interval. Comparing two
        // Values compares the type as well as the number, so a 45 stored as a float would fail
        // here.
        EXPECT_EQ(cached(key, value), std::string(key) == "Interval" ? Value(45) : value);
    }
    EXPECT_EQ(ts::Prefs().getInt("HapticsActive", -1), 0);
    EXPECT_EQ(ts::Prefs().getFloat("IncomeValue", -1.0f), 3.0f);
}

TEST_F(RemoteConfig, AWrongTypedValueIsLeftOutAndReportedOnceAndTheCacheKeyAsRemoteKeyHasNoEffect) {
    cacheOldValues();
    // Three values have the wrong type and "Interval" is a cache key, not a remote one. The last
    // two that remain, 1 for a float and 900 for an int, are accepted.
    startWith(R"({"PlayerSpeed": "fast", "SkinsOrder": 5, "InterstitialInterval": 45.5,
                  "IncomeUpgradeValue": 1, "PlayerSensivity": 900, "Interval": 50})");
    EXPECT_EQ(ts::Prefs().getInt("PlayerSpeed", -1), defaults.PlayerSpeed);
    EXPECT_EQ(ts::Prefs().getString("SkinsOrder", ""), defaults.SkinsOrder);
    // 45.5 is refused and the 50 under "Interval" is ignored, so the default replaces the old 77.
    EXPECT_EQ(ts::Prefs().getInt("Interval", -1), defaults.interstitialIntervarl);
    EXPECT_EQ(ts::Prefs().getFloat("IncomeUpgradeValue", -1.0f), 1.0f);  // a whole number is a number
    EXPECT_EQ(ts::Prefs().getInt("PlayerSensivity", -1), 900);
    const auto reports = logLines("remote configuration 'remote-config.json': ");
    // The reports come in alphabetical order of the keys, not in the order of the text:
    // InterstitialInterval, Interval, PlayerSpeed, SkinsOrder.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "remote configuration 'remote-config.json': \"InterstitialInterval\" must be a whole number; "
                           "it is left out and its default is cached",
                           "remote configuration 'remote-config.json': \"Interval\" is not a key the game reads; it has "
                           "no effect",
                           "remote configuration 'remote-config.json': \"PlayerSpeed\" must be a whole number; it is "
                           "left out and its default is cached",
                           "remote configuration 'remote-config.json': \"SkinsOrder\" must be a text; it is left out "
                           "and its default is cached"}));

    ts::Sdks().analytics.notifyRemoteConfigLoaded();  // a later refresh
    // The four reports were already taken by the read above, so an empty list means that the
    // second refresh reported nothing again.
    EXPECT_TRUE(logLines("remote configuration").empty());
    EXPECT_EQ(ts::Prefs().getInt("PlayerSpeed", -1), defaults.PlayerSpeed);
}

TEST_F(RemoteConfig, ABrokenFileLoadsNothingAndTheCachedValuesStay) {
    cacheOldValues();
    startWith("{\"PlayerSpeed\": 12,\n \"KeepWalking\" 0}");
    EXPECT_EQ(logLines("not valid JSON at line 2, column 16").size(), 1u);
    // PlayerSpeed 12 comes before the error and still has no effect. The value is 77 and not the
    // default, so no refresh ran either.
    EXPECT_EQ(ts::Prefs().getInt("PlayerSpeed", -1), 77);
    EXPECT_EQ(ts::Prefs().getString("SkinsOrder", ""), "old");
}

TEST_F(RemoteConfig, AKeyThatWouldForgeALogLineIsQuotedAndANumberNoFloatHoldsIsLeftOut) {
    // In the raw string \n is a JSON escape, so the parsed key holds a real line break, which the
    // report must print as \n again. 1e300 fits a double but is far above the largest float, about
    // 3.4e38.
    startWith(R"({"x\n[error] forged": 1, "IncomeUpgradeValue": 1e300})");
    const auto reports = logLines("remote configuration 'remote-config.json': ");
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "remote configuration 'remote-config.json': \"IncomeUpgradeValue\" is too large for a "
                           "number; it is left out and its default is cached",
                           "remote configuration 'remote-config.json': \"x\\n[error] forged\" is not a key the game "
                           "reads; it has no effect"}));
    EXPECT_EQ(ts::Prefs().getFloat("IncomeUpgradeValue", -1.0f), defaults.IncomeUpgradeValue);
}

TEST_F(RemoteConfig, AFileNestedTooDeepLoadsNothing) {
    cacheOldValues();
    startWith(R"({"SkinsOrder": )" + std::string(100, '[') + std::string(100, ']') + "}");
    // The object is the first level and the first bracket, at column 16, the second. The 64th
    // bracket opens level 65, at column 16 + 63 = 79.
    EXPECT_EQ(logLines("nested deeper than 64 at line 1, column 79; nothing is loaded").size(), 1u);
    EXPECT_EQ(ts::Prefs().getString("SkinsOrder", ""), "old");
}

TEST_F(RemoteConfig, ATopLevelThatIsNotAnObjectLoadsNothing) {
    startWith("[1, 2, 3]");
    EXPECT_EQ(logLines("must be a JSON object").size(), 1u);
    // Nothing was cached before this start, so an absent key shows that not even the defaults were
    // written.
    EXPECT_FALSE(ts::Prefs().hasKey("Interval"));
}

TEST(RemoteConfigApp, TheBinaryReadsTheGivenFileOrTheDataFoldersAndNeedsTheGivenOneToExist) {
    TestEngine engine;
    const DPManager defaults;
    TempFolder tmp;
    const std::string data = tmp.file("data"), script = "frames 2\npref Interval\npref PlayerSpeed\n";
    // Despite its name this reads the "value" of whichever reply line is asked for; the calls
    // below use it for PlayerSpeed too.
    auto interval = [](const TallstackRun& run, size_t line) {
        return nlohmann::json::parse(run.outLines().at(line))["value"];
    };

    const TallstackRun none = runTallstack({"--headless", "--data-dir", data}, script);
    EXPECT_TRUE(interval(none, 0).is_null()) << "no remote configuration, nothing cached";

    std::filesystem::create_directories(data);
    tmp.write("data/remote-config.json", R"({"InterstitialInterval": 40})");
    const TallstackRun fromData = runTallstack({"--headless", "--data-dir", data}, script);
    EXPECT_EQ(interval(fromData, 0), 40);
    EXPECT_EQ(interval(fromData, 1), defaults.PlayerSpeed);

    const std::string given = tmp.write("given.json", R"({"PlayerSpeed": 11})");
    const TallstackRun fromFlag = runTallstack({"--headless", "--data-dir", data, "--remote-config", given}, script);
    // The file given by the flag replaces the one in the data folder and is not merged with it.
    // Interval is back at its default although the folder's file says 40 and the run before used
    // it.
    EXPECT_EQ(interval(fromFlag, 0), defaults.interstitialIntervarl);
    EXPECT_EQ(interval(fromFlag, 1), 11);

    const TallstackRun missing =
        runTallstack({"--headless", "--data-dir", data, "--remote-config", tmp.file("nope.json")}, script);
    // The data folder still holds a good file, but a given file that cannot be read ends the run
    // instead of falling back to it.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("--remote-config: cannot read"), std::string::npos) << missing.err;
}
