// One game per data folder, through the real binary: a second process on a folder that a
// running game holds says so in one line and exits 2, leaving every file there as it was; once
// the first is gone (killed, even), the folder opens again.
#include <gtest/gtest.h>

#include "LiveTallstack.h"
#include "TallstackProcess.h"

TEST(OneGamePerFolder, ASecondGameOnTheFolderExitsWithoutWritingAndTheFolderOpensOnceTheFirstIsGone) {
    TempFolder data;
    const std::vector<std::string> args{"--headless", "--data-dir", data.path().string(), "--script", "-"};
    auto first = std::make_unique<LiveTallstack>(args);
    ASSERT_EQ(first->ask("setpref int Coin 1004\nframes 1\npref Coin\n")["value"], 1004);
    const std::string store = data.read("prefs.txt"), log = data.read("tallstack.log");

    const TallstackRun second = runTallstack(args, "setpref int Coin 5\nquit\n");
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.out, "");
    ASSERT_EQ(second.errLines().size(), 1u) << second.err;
    EXPECT_NE(second.err.find("already running with the data folder '" + data.path().string() + "'"),
              std::string::npos)
        << second.err;
    EXPECT_EQ(data.read("prefs.txt"), store);
    EXPECT_EQ(data.read("tallstack.log"), log);
    EXPECT_FALSE(std::filesystem::exists(data.file("tallstack.previous.log")));

    first->kill9();
    const TallstackRun after = runTallstack(args, "pref Coin\n");
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_NE(after.out.find("1004"), std::string::npos) << after.out;
}
