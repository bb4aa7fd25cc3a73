#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "platform/DebugLog.h"
#include "platform/FilePreferenceBackend.h"
#include "platform/PreferenceStore.h"

using namespace ts;
namespace fs = std::filesystem;

namespace {

class FilePreferenceBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tallstack-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "prefs.txt").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void open(PreferenceStore& prefs, DebugLog* log) const {
        prefs.open(std::make_unique<FilePreferenceBackend>(path_), log);
    }
    void writeFile(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    static std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<fs::path> backups() const {
        static const std::regex name(R"(prefs\.txt\.damaged-\d{8}T\d{6}(-\d+)?)");
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir_))
            if (std::regex_match(e.path().filename().string(), name)) found.push_back(e.path());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path dir_;
    std::string path_;
};

std::string validStore() {
    return PreferenceStore::serialize({{"Coin", 1250}, {"level", 12}, {"SkinsOrder", std::string("a,b")}});
}

}  // namespace

TEST_F(FilePreferenceBackendTest, MissingFileIsAnEmptyStoreAndTheFirstFlushCreatesIt) {
    DebugLog log;
    PreferenceStore prefs;
    open(prefs, &log);
    EXPECT_TRUE(log.pending().empty());
    EXPECT_TRUE(prefs.values().empty());
    EXPECT_TRUE(files().empty());

    prefs.setInt("level", 4);
    prefs.setString("name", "two\nlines");
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"});  // no temporary file left behind

    PreferenceStore again;
    open(again, &log);
    EXPECT_EQ(again.getInt("level"), 4);
    EXPECT_EQ(again.getString("name"), "two\nlines");
    EXPECT_TRUE(log.pending().empty());
}

TEST_F(FilePreferenceBackendTest, DamagedFileIsKeptAsideReportedOnceAndTheGameGoesOnEmpty) {
    const std::string good = validStore();
    const struct {
        const char* name;
        std::string text;
        const char* fault;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "line 3: cut short"},
        {"garbage", std::string("\x7f" "ELF\x02\x01\x01\0\0\0garbage", 16), "line 1: not a preference store"},
        {"wrong type token", std::string(good).replace(good.find("int level"), 3, "bit"), "line 4: unknown type \"bit\""},
        {"bad escape", std::string(good).replace(good.find("a,b"), 1, "\\z"), "line 3: bad escape \"\\\\z\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        writeFile(c.text);

        DebugLog log;
        PreferenceStore prefs;
        open(prefs, &log);

        const auto kept = backups();
        ASSERT_EQ(kept.size(), 1u) << "files: " << ::testing::PrintToString(files());
        EXPECT_EQ(readFile(kept[0]), c.text);
        EXPECT_FALSE(fs::exists(path_));
        ASSERT_EQ(log.pending().size(), 1u);
        const LogLine& line = log.pending()[0];
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find(path_ + " is damaged (" + c.fault), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("kept aside as " + kept[0].string()), std::string::npos) << line.text;

        EXPECT_TRUE(prefs.values().empty());
        EXPECT_EQ(prefs.getInt("level", 0), 0);
        prefs.setInt("level", 1);
        EXPECT_TRUE(prefs.flush());
        EXPECT_EQ(log.pending().size(), 1u);
        EXPECT_EQ(readFile(kept[0]), c.text);
    }
}

TEST_F(FilePreferenceBackendTest, LaterDamageNeverReplacesAnOlderBackup) {
    for (const char* junk : {"first junk\n", "second junk\n", "third junk\n"}) {
        writeFile(junk);
        PreferenceStore prefs;
        open(prefs, nullptr);
    }
    // All within a second or two: the names collide and must be told apart.
    std::vector<std::string> contents;
    for (const auto& p : backups()) contents.push_back(readFile(p));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first junk\n", "second junk\n", "third junk\n"}));
}

TEST_F(FilePreferenceBackendTest, WriteFailureKeepsChangesPendingAndIsLoggedOnce) {
    const fs::path folder = dir_ / "not-yet";
    const std::string path = (folder / "prefs.txt").string();
    DebugLog log;
    PreferenceStore prefs;
    prefs.open(std::make_unique<FilePreferenceBackend>(path), &log);
    prefs.setInt("Coin", 50);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(prefs.flush());
        EXPECT_TRUE(prefs.dirty());
    }
    ASSERT_EQ(log.pending().size(), 1u);
    EXPECT_EQ(log.pending()[0].level, LogLevel::Error);
    EXPECT_NE(log.pending()[0].text.find("could not save to " + path), std::string::npos) << log.pending()[0].text;
    EXPECT_NE(log.pending()[0].text.find("No such file or directory"), std::string::npos) << log.pending()[0].text;

    fs::create_directory(folder);
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
    ASSERT_EQ(log.pending().size(), 2u);
    EXPECT_EQ(log.pending()[1].level, LogLevel::Info);

    PreferenceStore again;
    again.open(std::make_unique<FilePreferenceBackend>(path), nullptr);
    EXPECT_EQ(again.getInt("Coin"), 50);
}

namespace {

// One save of the crash test's writer: every key follows from the counter.
void writeGeneration(PreferenceStore& prefs, int n) {
    prefs.setInt("counter", n);
    prefs.setInt("Coin", n * 10);
    prefs.setFloat("IncomeValue", static_cast<float>(n) * 0.1f);
    prefs.setString("player \"name\"", "run " + std::to_string(n) + "\n\t\\" + std::string(n % 97, 'x'));
    if (n % 2) {
        prefs.setInt("odd run", n);
    } else {
        prefs.deleteKey("odd run");
    }
    for (int i = 0; i < 150; ++i) prefs.setInt("FactoryObj" + std::to_string(i) + "Level", i);  // a realistic size
}

::testing::AssertionResult holdsGeneration(const PreferenceStore& prefs, int n) {
    PreferenceStore expected;
    if (n > 0) writeGeneration(expected, n);
    if (prefs.values() == expected.values()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the store is not the one saved with counter " << n;
}

struct WriterReport {
    std::atomic<int> started{0};      // the writer has read the store and begins saving
    std::atomic<int> lastFlushed{-1};
};

[[noreturn]] void runWriter(const std::string& path, WriterReport* report) {
    std::atomic<int>* lastFlushed = &report->lastFlushed;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    PreferenceStore prefs;
    prefs.open(std::make_unique<FilePreferenceBackend>(path), nullptr);
    report->started.store(1);
    for (int n = prefs.getInt("counter") + 1;; ++n) {
        writeGeneration(prefs, n);
        if (prefs.flush()) lastFlushed->store(n);
    }
}

}  // namespace

// A player's game killed at any moment (crash, task killer, battery pull without the power
// loss) must leave the last saved store or a newer one, never a damaged or older one.
TEST_F(FilePreferenceBackendTest, KilledWriterNeverLeavesADamagedOrOlderStore) {
    void* shared = ::mmap(nullptr, sizeof(WriterReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* report = new (shared) WriterReport;
    std::atomic<int>* lastFlushed = &report->lastFlushed;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 6000);

    constexpr int kKills = 200;
    int saved = 0;  // the counter of the store as last read back
    for (int kill = 0; kill < kKills; ++kill) {
        lastFlushed->store(-1);
        report->started.store(0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) runWriter(path_, report);
        // The random moment counts from the writer's start, so a loaded machine (slow forks)
        // still kills it mid-save rather than before it ever writes.
        for (int waited = 0; !report->started.load() && waited < 5000; ++waited) ::usleep(1000);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself at kill " << kill;

        const int reported = lastFlushed->load();
        const int atLeast = reported >= 0 ? reported : saved;
        DebugLog log;
        PreferenceStore prefs;
        open(prefs, &log);
        ASSERT_TRUE(log.pending().empty()) << "kill " << kill << ": " << log.pending()[0].text;
        const int counter = prefs.getInt("counter");
        // One more than reported: the kill came after the rename but before the report.
        ASSERT_TRUE(counter == atLeast || counter == atLeast + 1)
            << "kill " << kill << ": counter " << counter << ", flushed " << atLeast;
        ASSERT_TRUE(holdsGeneration(prefs, counter)) << "kill " << kill;
        saved = counter;
    }
    ::munmap(shared, sizeof(WriterReport));
    EXPECT_TRUE(backups().empty());
    EXPECT_GT(saved, kKills / 4) << "the writer hardly ever saved: the kills tested little";
}
