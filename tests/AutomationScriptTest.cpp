/*
 * Runs the game as a separate process with a small text script, then checks the JSON lines on its
 * standard output and its exit status. Each test builds its own temporary folder, and runs within
 * one test share the data folder, so a preference written by one run can be read by the next.
 * Replies come back in script order, and commands that succeed without an answer add no line,
 * which is why the expected counts are smaller than the number of commands.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TallstackProcess.h"

using nlohmann::json;

namespace {

// The real binary, headless, on its own data folder (and an empty content folder).
class AutomationScriptTest : public ::testing::Test {
protected:
    // Must stay the first member: the two paths below are initialised from it, in order of
    // declaration.
    TempFolder tmp;
    std::string data = tmp.file("data");
    std::string content = tmp.file("content");

    void SetUp() override { std::filesystem::create_directories(content); }

    TallstackRun script(const std::string& text) {
        return runTallstack({"--headless", "--data-dir", data, "--content", content, "--script", tmp.write("run.txt", text)});
    }
    static std::vector<json> replies(const TallstackRun& run) {
        std::vector<json> v;
        for (const std::string& l : run.outLines()) v.push_back(json::parse(l));  // stdout holds JSON lines only
        return v;
    }
};

}  // namespace

TEST_F(AutomationScriptTest, ErrorsNameTheirScriptLineAndTheExitStatusIsOne) {
    const TallstackRun run = script(
        "# a designer's script\n"
        "\n"
        "frames 1\n"
        "tap NoSuchButton      # line 4\n"
        "setpref int level x\n"
        "state\n");
    EXPECT_EQ(run.status, 1);
    const auto r = replies(run);
    ASSERT_EQ(r.size(), 3u) << run.out;
    EXPECT_EQ(r[0], (json{{"error", "tap: no object named 'NoSuchButton'"}, {"line", 4}}));
    EXPECT_EQ(r[1]["line"], 5);
    EXPECT_EQ(r[2]["frame"], 1);

    EXPECT_EQ(script("frames 1\nstate\n").status, 0);
}

TEST_F(AutomationScriptTest, StartsInTheStartSceneAndTheGameSceneReadsTheSavedLevel) {
    const TallstackRun run = script(
        "state\n"
        "setpref int level 3\n"
        "load 1\n"
        "state\n"
        "pref level\n");
    EXPECT_EQ(run.status, 0) << run.out;
    const auto r = replies(run);
    ASSERT_EQ(r.size(), 3u) << run.out;
    EXPECT_EQ(r[0]["scene"], 0);
    EXPECT_EQ(r[0]["frame"], 0);
    EXPECT_EQ(r[1]["scene"], 1);
    EXPECT_EQ(r[1]["state"], "Pause");
    EXPECT_EQ(r[1]["level"], 3);
    EXPECT_EQ(r[2], (json{{"key", "level"}, {"type", "int"}, {"value", 3}}));
}

TEST_F(AutomationScriptTest, PreferencesSetByOneRunAreThereForTheNextUntilCleared) {
    // The quit comes before the read, so nothing is printed; the later runs show that the values
    // were kept all the same.
    EXPECT_EQ(script("setpref int Coin 250\nsetpref string CurrencyOrder \"a, b\"\nquit\npref Coin\n").out, "");
    auto r = replies(script("pref Coin\npref CurrencyOrder\nclearprefs\n"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]["value"], 250);
    EXPECT_EQ(r[1]["value"], "a, b");
    r = replies(script("pref Coin\n"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["type"], "none");
}

TEST_F(AutomationScriptTest, StandardInputServesAsTheScript) {
    // Calls the process directly because script() always passes a file name, while "-" takes the
    // second argument as the script.
    const TallstackRun run =
        runTallstack({"--headless", "--data-dir", data, "--content", content, "--script", "-"}, "frames 4\nstate\n");
    EXPECT_EQ(run.status, 0);
    const auto r = replies(run);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["frame"], 4);
}
