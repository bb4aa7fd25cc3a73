// tallstack.log through the real binary: one line per message whatever outside text it quotes,
// and the last good session's log kept across starts that fail.
#include <gtest/gtest.h>

#include <regex>

#include "TallstackProcess.h"

TEST(AppLog, ARemoteKeyWithANewlineCannotForgeALogLine) {
    TempFolder tmp;
    // The escapes sit in a raw string, so it is the JSON parser that turns them into a real line
    // break and carriage return inside the key.
    const std::string remote = tmp.write("remote.json", R"({"Bad\n[error] forged\r": 1})");
    const TallstackRun run =
        runTallstack({"--headless", "--data-dir", tmp.file("data"), "--remote-config", remote}, "wait 1\nquit\n");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // Whole lines must match: a known level in brackets, then text without a carriage return. A
    // key printed raw would leave a second line that starts with the forged text.
    const std::regex line(R"(\[(info|warning|error)\] [^\r]*)");
    for (const std::string& text : {tmp.read("data/tallstack.log"), run.err}) {
        for (const std::string& l : TallstackRun::lines(text)) {
            EXPECT_TRUE(std::regex_match(l, line)) << l;
            EXPECT_EQ(l.rfind("[error] forged", 0), std::string::npos) << l;
        }
        EXPECT_NE(text.find(R"("Bad\n[error] forged\r" is not a key the game reads)"), std::string::npos) << text;
    }
}

TEST(AppLog, StartsThatFailOnTheirSettingsKeepTheLastSessionsLog) {
    TempFolder tmp;
    const std::string data = tmp.file("data");
    // One good session writes the log that the later starts are compared with.
    ASSERT_EQ(runTallstack({"--headless", "--data-dir", data}, "wait 1\nquit\n").status, 0);
    const std::string good = tmp.read("data/tallstack.log");
    ASSERT_NE(good, "");

    const std::string settings = tmp.write("settings.json", R"({"ads": {"appKey": "short"}})");
    // Two failures in a row, because a start that rotated the log before checking its settings
    // would push the good one out of the previous slot on the second try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const TallstackRun failed = runTallstack({"--headless", "--data-dir", data, "--settings", settings}, "quit\n");
        ASSERT_EQ(failed.status, 2) << failed.err;
    }
    EXPECT_EQ(tmp.read("data/tallstack.log"), good);

    ASSERT_EQ(runTallstack({"--headless", "--data-dir", data}, "quit\n").status, 0);
    // A start that succeeds does rotate, so the good log is now the previous one.
    EXPECT_EQ(tmp.read("data/tallstack.previous.log"), good);
}
