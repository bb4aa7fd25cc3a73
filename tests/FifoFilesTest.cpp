// A FIFO in place of any file the game reads or appends to (the data folder's, a watched
// level) through the real binary: refused with one line naming it, never waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "LiveTallstack.h"
#include "TallstackProcess.h"

namespace {

constexpr int kLimit = 30;  // seconds: a start takes well under one

bool logNames(const TempFolder& tmp, const TallstackRun& run, const std::string& file) {
    const std::string all = run.err + tmp.read("data/tallstack.log");
    for (const std::string& line : TallstackRun::lines(all))
        if (line.find(file) != std::string::npos && line.find("not a regular file (a FIFO)") != std::string::npos)
            return true;
    return false;
}

}  // namespace

TEST(FifoFiles, AFifoInTheDataFolderIsNamedAndTheGameGoesOn) {
    const struct {
        const char* name;
        bool named;  // the log says it was refused; the log itself is set aside unread
    } cases[] = {
        {"prefs.txt", true},       {"prefs.txt.previous", true}, {"remote-config.json", true},
        {"analytics.jsonl", true}, {"tallstack.log", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        std::filesystem::create_directories(tmp.path() / "data");
        ASSERT_EQ(::mkfifo(tmp.file(std::string("data/") + c.name).c_str(), 0644), 0);
        const TallstackRun run =
            runTallstack({"--headless", "--data-dir", tmp.file("data")}, "setpref int level 4\nframes 3\n", {}, kLimit);
        ASSERT_FALSE(run.timedOut) << "hung on the FIFO";
        EXPECT_EQ(run.status, 0) << run.err;
        if (c.named) {
            EXPECT_TRUE(logNames(tmp, run, c.name)) << run.err;
        }
    }
}

TEST(FifoFiles, AWatchedLevelTurnedIntoAFifoIsAFaultNotAHang) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "levels");
    const std::string file =
        tmp.write("levels/level01.json", "{\"name\": \"w\", \"trackLength\": 100, \"objects\": []}");
    LiveTallstack game(
        {"--headless", "--watch", "--levels", tmp.file("levels"), "--data-dir", tmp.file("data"), "--script", "-"});
    game.send("load 1\nframes 2\nstate\n");
    game.reply(kLimit);
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    game.send("frames 60\n");
    const nlohmann::json refused = game.reply(kLimit);
    ASSERT_EQ(refused["watch"], "faults") << refused.dump();
    EXPECT_NE(refused["faults"].dump().find("not a regular file (a FIFO)"), std::string::npos) << refused.dump();
}

// The window's program cache: read before the first frame.
TEST(FifoFiles, AFifoInPlaceOfTheProgramCacheIsNamedAndTheWindowStarts) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "data");
    ASSERT_EQ(::mkfifo(tmp.file("data/program-binaries.bin").c_str(), 0644), 0);
    const TallstackRun run = runTallstack({"--data-dir", tmp.file("data"), "--quit-after", "3"}, "", {}, kLimit);
    ASSERT_FALSE(run.timedOut) << "hung on the FIFO";
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(logNames(tmp, run, "program-binaries.bin")) << run.err;
}
