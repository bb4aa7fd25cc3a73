// The keys the game stores, against what a played session really stores, and a catalogue id
// that is one of them through the real binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TallstackProcess.h"
#include "platform/PreferenceStore.h"
#include "services/StoredKeys.h"

namespace fs = std::filesystem;

namespace {

// A won level, both upgrades, the factory's level, a time away and the remote cache: most
// keys get written.
const char* const kSession =
    "wait 1\nbot on\nwait 40\nbot off\nsetpref int level 2\nsetpref int Coin 5000\nreload\nwait 2\n"
    "tap IncomeButton\nframes 5\ntap StackButton\nframes 5\nfocus false\nclock 3600\nfocus true\nframes 30\nquit\n";

}  // namespace

TEST(StoredKeys, EveryKeyAPlayedSessionStoresIsListedOrACatalogueId) {
    TempFolder tmp;
    const std::string remote = tmp.write("remote.json", R"({"PlayerSpeed": 9})");
    const TallstackRun run = runTallstack(
        {"--headless", "--data-dir", tmp.file("data"), "--remote-config", remote, "--script", "-"}, kSession);
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, ts::PrefValue> values;
    std::string fault;
    ASSERT_TRUE(ts::PreferenceStore::parse(tmp.read("data/prefs.txt"), values, fault)) << fault;
    std::ifstream shop(std::string(TALLSTACK_SOURCE_DIR) + "/content/Shop/catalogue.json");
    const std::string shopText((std::istreambuf_iterator<char>(shop)), std::istreambuf_iterator<char>());
    EXPECT_GT(values.size(), 40u);
    for (const auto& [key, value] : values)
        EXPECT_TRUE(isStoredKey(key) || shopText.find("\"id\": \"" + key + "\"") != std::string::npos) << key;
}

// The first skin named like the wallet: refused, so its status (3, owned) never becomes the
// wallet of a fresh install.
TEST(StoredKeys, ACatalogueIdThatIsAStoredKeyNeverWritesIntoTheGamesValue) {
    TempFolder tmp;
    fs::copy(std::string(TALLSTACK_SOURCE_DIR) + "/content", tmp.file("content"), fs::copy_options::recursive);
    const std::string file = tmp.file("content/Shop/catalogue.json");
    std::string text = tmp.read("content/Shop/catalogue.json");
    const size_t at = text.find("\"ch_banker\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string("\"ch_banker\"").size(), "\"Coin\"");
    std::ofstream(file, std::ios::binary) << text;
    const TallstackRun run =
        runTallstack({"--headless", "--content", tmp.file("content"), "--data-dir", tmp.file("data"), "--script", "-"},
                     "wait 2\nload 1\nframes 5\npref Coin\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TallstackRun::lines(run.out).back(), R"({"key":"Coin","type":"none","value":null})");
    EXPECT_NE(run.err.find("\"Coin\" is a key the game stores its own values under; skipped"), std::string::npos)
        << run.err;
}
