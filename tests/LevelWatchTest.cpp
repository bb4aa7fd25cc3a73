// `--watch` through the real binary: the played level's file edited while the game runs
// reloads the level at its start; a broken edit leaves the running level and shows its
// faults in a banner the player can dismiss.
#include <gtest/gtest.h>

#include "LiveTallstack.h"
#include "TallstackProcess.h"

using nlohmann::json;

namespace {

std::string levelOfLength(int trackLength) {
    return "{\"name\": \"watched\", \"trackLength\": " + std::to_string(trackLength) +
           ", \"objects\": [{\"type\": \"billLine\", \"x\": 0, \"z\": 8, \"count\": 5}]}";
}

// The finish line stands 4 units after the track's end.
float finishZ(LiveTallstack& game) { return game.ask("object Finish\n")["position"][2].get<float>(); }

}  // namespace

TEST(LevelWatch, AnEditedFileReloadsTheLevelAndABrokenOneLeavesItWithItsFaultsShown) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "levels");
    const std::string file = tmp.write("levels/level01.json", levelOfLength(100));
    LiveTallstack game({"--headless", "--watch", "--levels", tmp.file("levels"), "--data-dir", tmp.file("data"),
                        "--script", "-"});
    game.send("load 1\nframes 2\n");
    EXPECT_FLOAT_EQ(finishZ(game), 104.0f);

    tmp.write("levels/level01.json", levelOfLength(120));
    game.send("frames 60\n");  // a second: looked at, held still for a look, read
    const json reloaded = game.reply();
    EXPECT_EQ(reloaded["watch"], "reloaded") << reloaded.dump();
    EXPECT_EQ(reloaded["file"], file);
    EXPECT_FLOAT_EQ(finishZ(game), 124.0f);
    EXPECT_EQ(game.ask("state\n")["state"], "Pause");  // at its start, waiting for the first tap

    // Broken: the level on screen stays; the faults are in the reply, the banner and the log.
    tmp.write("levels/level01.json", "{\"name\": \"watched\",\n \"trackLength\": 5, \"objects\": []}");
    game.send("log\nframes 60\n");
    game.reply();  // the log so far
    const json refused = game.reply();
    ASSERT_EQ(refused["watch"], "faults") << refused.dump();
    ASSERT_EQ(refused["faults"].size(), 1u);
    EXPECT_EQ(refused["faults"][0].get<std::string>().rfind(file + ":2: ", 0), 0u) << refused.dump();
    EXPECT_FLOAT_EQ(finishZ(game), 124.0f);
    const std::string banner = game.ask("object watchBannerText\n")["text"];
    EXPECT_NE(banner.find("\nlevel01.json:2: "), std::string::npos) << banner;  // file:line, the path left to the log
    bool logged = false;
    for (const json& line : game.ask("log\n"))
        logged = logged || (line["level"] == "error" && line["text"].get<std::string>().rfind(file + ":2: ", 0) == 0);
    EXPECT_TRUE(logged);

    game.send("tap DismissWatchBanner\nframes 2\nobject watchBanner\n");
    EXPECT_TRUE(game.reply().contains("error"));  // gone

    // Mended: it reloads again.
    tmp.write("levels/level01.json", levelOfLength(90));
    game.send("frames 60\n");
    EXPECT_EQ(game.reply()["watch"], "reloaded");
    EXPECT_FLOAT_EQ(finishZ(game), 94.0f);
}

TEST(LevelWatch, WithoutTheFlagAnEditChangesNothing) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "levels");
    tmp.write("levels/level01.json", levelOfLength(100));
    LiveTallstack game({"--headless", "--levels", tmp.file("levels"), "--data-dir", tmp.file("data"), "--script", "-"});
    game.send("load 1\nframes 2\n");
    EXPECT_FLOAT_EQ(finishZ(game), 104.0f);
    tmp.write("levels/level01.json", levelOfLength(120));
    game.send("frames 60\n");
    EXPECT_FLOAT_EQ(finishZ(game), 104.0f);  // the next reply: no watch reply came before it
}
