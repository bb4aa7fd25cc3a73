/*
 * Tests the content rules at two levels. The first test feeds hand-made bot results straight to
 * checkLevelRules and compares the complete list of fault texts, so each rule's threshold is tried
 * without playing a level. The other two run the binary with --check-content: one on a temporary
 * folder with planted mistakes, matching file and line in the printed findings, the other on the
 * repository's own content, which must give none. Since positions are matched, the planted files'
 * line layout is part of the test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TallstackProcess.h"
#include "app/LevelRules.h"
#include "services/DesignParams.h"

namespace {

// A result that keeps the per-level rules, so that a case breaks only what it changes. The reward
// still has to suit its place: at least the upgrade price on level 1, and above the level before's
// after that.
BotReportRow row(int level, int reward, int careless = 0) {
    BotReportRow r;
    r.level = level;
    r.file = "level" + std::to_string(level) + ".json";
    r.steered.finished = r.steered.won = true;
    r.steered.reward = reward;
    r.steered.runSeconds = 30.0f;
    r.steered.longestEmpty = 1.0f;
    r.steered.atms = r.steered.obstacles = 1;
    r.carelessReward = careless;
    r.steered.handScore = 100.0f;
    r.humanHandScore = 80.0f;
    // Half the bot's reward makes a person's earnings rise along with it: rewards of 300 and 400
    // give 150 and 200, so the rule on a person's falling reward stays quiet.
    r.humanReward = reward / 2;
    return r;
}

std::vector<std::string> texts(const std::vector<LevelRuleFault>& faults) {
    std::vector<std::string> out;
    for (const LevelRuleFault& f : faults) out.push_back(f.fault.format(f.file));
    return out;
}

}  // namespace

TEST(LevelRules, EachRuleNamesTheLevelThatBreaksIt) {
    struct Case {
        const char* name;
        std::vector<BotReportRow> rows;
        std::vector<std::string> faults;
    };
    // The lost level has reward 0, below level 1's 300, yet its case expects the one fault of not
    // winning: the reward comparisons must not pile on.
    BotReportRow lost = row(2, 0), slow = row(2, 400), idle = row(2, 400), unbalanced = row(2, 400);
    lost.steered.won = false;
    slow.steered.runSeconds = 41.5f;
    idle.steered.longestEmpty = 4.2f;
    idle.steered.longestEmptyZ = 120.0f;
    unbalanced.steered.balanceFaults = 3;
    BotReportRow clumsy = row(2, 400), obstacleFree = row(2, 400), hardObstacle = row(3, 500);
    // 49 is just under half of the bot's 100, and 100 coins is under the 150 a person earns on
    // level 1, so this one row gives two faults.
    clumsy.humanHandScore = 49.0f;
    clumsy.humanReward = 100;
    obstacleFree.steered.obstacles = 0;
    // A person scores 80 on the level before and may lose a third, about 26.7. A score of 53 loses
    // 27, just too much, while staying above half of the bot's 100, so only the obstacle rule
    // speaks.
    hardObstacle.humanHandScore = 53.0f;
    BotReportRow noAtm = row(1, 300), noObstacle = row(2, 400), late = row(3, 500);
    noAtm.steered.atms = 0;
    noObstacle.steered.atms = 0;
    // Level 1 has no obstacle in either case that uses it, so in the hard obstacle case the first
    // one comes on level 3.
    noObstacle.steered.obstacles = noAtm.steered.obstacles = late.steered.obstacles = 0;
    const Case cases[] = {
        {"good", {row(1, 300, 100), row(2, 400, 200)}, {}},
        {"lost", {row(1, 300), lost}, {"level2.json:1: rule: the bot does not win it with a reward"}},
        {"slow", {row(1, 300), slow}, {"level2.json:1: rule: a run takes 41.5 s, not 20.0 s to 35.0 s"}},
        {"idle", {row(1, 300), idle}, {"level2.json:1: rule: nothing to do for 4.2 s from z 120 (at most 3.0 s)"}},
        {"unbalanced", {row(1, 300), unbalanced}, {"level2.json:1: rule: the hand score leaves the money it counts"}},
        {"poor first",
         {row(1, 150)},
         {"level1.json:1: rule: the reward 150 does not pay the first upgrade (200 coins)"}},
        {"falling",
         {row(1, 300), row(2, 300)},
         {"level2.json:1: rule: the reward 300 is not above the level before's (300)"}},
        {"careless",
         {row(1, 300, 201)},
         {"level1.json:1: rule: steering earns 300, not half again running straight's 201"}},
        {"clumsy person",
         {row(1, 300), clumsy},
         {"level2.json:1: rule: a person keeps 49 of the bot's 100, less than half",
          "level2.json:1: rule: a person earns 100, less than on the level before (150)"}},
        {"hard first obstacle",
         {noAtm, obstacleFree, hardObstacle},
         {"level3.json:1: rule: the first obstacle costs a person more than a third of the level before's hand "
          "score"}},
        {"late ideas",
         {noAtm, noObstacle, late},
         {"level2.json:1: rule: no ATM by level 2", "level3.json:1: rule: no obstacle by level 3"}},
    };
    // 200 is the first upgrade's price. Whole lists are compared, so an extra fault or another
    // order fails too. In the careless case half again 201 is 301.5, just above the 300 earned.
    for (const Case& c : cases) EXPECT_EQ(texts(checkLevelRules(c.rows, 200)), c.faults) << c.name;
}

// The whole check through the binary, on a content folder with one fault of each kind.
TEST(ContentCheck, FindsTheFaultsOfEveryDesignedFileWithTheirLines) {
    TempFolder dir;
    namespace fs = std::filesystem;
    const fs::path source = TALLSTACK_SOURCE_DIR "/content";
    fs::create_directories(dir.path() / "levels");
    fs::create_directories(dir.path() / "Shop");
    // Level 3's reward before level 1's: the rewards fall.
    fs::copy_file(source / "levels/level03.json", dir.path() / "levels/level01.json");
    fs::copy_file(source / "levels/level01.json", dir.path() / "levels/level02.json");
    dir.write("levels/level03.json", "{\n  \"name\": \"broken\",\n  \"trackLenght\": 200\n}\n");
    // The text holds one line break, so every skin takes two lines of the catalogue; the line
    // numbers expected below count on it.
    const std::string skin =
        R"({"id": "%", "name": "%", "colors": {"skin": "#ffffff", "top": "#000000", "bottom": "#111111",
      "shoes": "#222222", "hair": "#333333"}})";
    auto named = [&skin](const std::string& id) {
        std::string s = skin;
        // Each search starts again from the front, so an id must not itself contain the % mark or
        // the loop would never end.
        for (size_t at; (at = s.find('%')) != std::string::npos;) s.replace(at, 1, id);
        return s;
    };
    auto look = [](const std::string& id) {
        return R"({"id": ")" + id + R"(", "kinds": {"cash": "bill", "gold": "goldbar", "gem": "gem"}})";
    };
    dir.write("Shop/catalogue.json", "{\"skins\": [\n" +                               // 1
                                         named("ch_banker") + ",\n" +                  // 2-3
                                         named("ch_new") + "],\n" +                    // 4-5
                                         "\"currencies\": [\n" +                       // 6
                                         "{\"id\": \"cash\", \"nmae\": \"CASH\",\n" +  // 7
                                         R"( "kinds": {"cash": "bill", "gold": "goldbar", "gem": "gem"}},)"
                                         "\n" +
                                         look("gem") + ",\n" + look("abc") + ",\n" +  // 9, 10
                                         look("ruby") + "],\n" +                      // 11
                                         "\"standardCurrency\": \"cash\"}\n");
    dir.write("remote-config.json",
              "{\n  \"PlayerSpeed\": 0,\n  \"SkinsOrder\": \"ch_banker,ch_nobody\",\n  \"Interval\": 5\n}\n");

    const TallstackRun run = runTallstack({"--check-content", dir.path().string()});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    const std::string d = dir.path().string();
    // The wording comes from the parameter's own range, so changing that range does not break the
    // expected line.
    const std::string speed = designRangeFault(designParam(&DPManager::PlayerSpeed), 0);
    // A file's findings in line order, though its checks find them in another.
    const size_t remoteLines[] = {run.out.find("remote-config.json:2: "), run.out.find("remote-config.json:3: "),
                                  run.out.find("remote-config.json:4: ")};
    // A missing finding gives npos, the largest size_t. Strictly rising positions with the last
    // one not npos therefore prove that all three were printed.
    EXPECT_TRUE(remoteLines[0] < remoteLines[1] && remoteLines[1] < remoteLines[2] &&
                remoteLines[2] != std::string::npos)
        << run.out;
    // These are substring matches: the level02 entry stops before the reward figures, which depend
    // on the copied levels. Six of the ten faults are spelled out; the total line holds the count
    // of the rest.
    for (const std::string& line : {
             d + "/remote-config.json:2: \"PlayerSpeed\" " + speed + "; its default is used",
             d + "/remote-config.json:3: \"SkinsOrder\" names \"ch_nobody\", no skin of " + d +
                 "/Shop/catalogue.json; it is skipped",
             d + "/remote-config.json:4: \"Interval\" is not a key the game reads; it has no effect",
             d + "/Shop/catalogue.json:7: currencies[0].nmae: unknown field \"nmae\"; ignored",
             d +
                 "/Shop/catalogue.json:4: warning: skin \"ch_new\" is in no order, so the shop never offers it: add "
                 "it to \"SkinsOrder\" (set in " +
                 d + "/remote-config.json)",
             d + "/Shop/catalogue.json:11: warning: currency look \"ruby\" is in no order, so the shop never offers "
                 "it: add it to \"CurrencyOrder\" (its default is in src/screens/DataManager.h)",
             d + "/levels/level03.json:3: unknown field \"trackLenght\" in the level",
             d + "/levels/level02.json:1: rule: the reward",
             d + ": 10 faults, 2 warnings",
         })
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST(ContentCheck, TheShippedContentHasNoFault) {
    const TallstackRun run = runTallstack({"--check-content", TALLSTACK_SOURCE_DIR "/content"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // The colon and space before the 0 keep a total such as 10 faults from matching.
    EXPECT_NE(run.out.find(": 0 faults, 0 warnings\n"), std::string::npos) << run.out;
}
