/*
 * Checks that preferences kept in a file survive missing, damaged and half-replaced files, failed
 * writes and a writer killed at a random moment. A test plants files in a temporary folder, opens
 * a PreferenceStore over a FilePreferenceBackend there, and compares the values, the files left
 * behind and the log lines. The cases turn on two generations: a save puts the store it replaces
 * beside the new one as ".previous", and an opening falls back to that when the current file
 * cannot be used. The last test forks a process that saves without end and follows its progress
 * through shared memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <sstream>

#include "platform/Crc32.h"
#include "platform/DebugLog.h"
#include "platform/FilePreferenceBackend.h"
#include "platform/PreferenceStore.h"

using namespace ts;
namespace fs = std::filesystem;

namespace {

// Gives a test its own folder and the path of a store in it. Nothing exists at path_ until the
// test writes it or a flush does, so the untouched fixture is a first start.
class FilePreferenceBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a modifiable
        // string and holds the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "tallstack-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "prefs.txt").string();
    }
    // Takes backups and leftovers along. A symbolic link is removed itself and not followed, which
    // matters for the test that links to a device.
    void TearDown() override { fs::remove_all(dir_); }

    // The log may be null, for openings whose messages a test does not look at.
    void open(PreferenceStore& prefs, DebugLog* log) const {
        prefs.open(std::make_unique<FilePreferenceBackend>(path_), log);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // when this returns. Binary mode keeps the bytes exactly as given.
    void writeFile(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    static std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Sorted because a directory is listed in no particular order, while tests compare the whole
    // list.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<fs::path> backups() const {
        // Accepts a damaged current or previous store: the name, ".damaged-", eight digits, T, six
        // digits and, where names collide, a dash and a number. The whole file name has to match,
        // so "prefs.txt" and temporary files are not counted.
        static const std::regex name(R"(prefs\.txt(\.previous)?\.damaged-\d{8}T\d{6}(-\d+)?)");
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir_))
            if (std::regex_match(e.path().filename().string(), name)) found.push_back(e.path());
        std::sort(found.begin(), found.end());
        return found;
    }

    std::string previousPath() const { return path_ + ".previous"; }

    fs::path dir_;
    std::string path_;
};

std::string validStore() {
    return PreferenceStore::serialize({{"Coin", 1250}, {"level", 12}, {"SkinsOrder", std::string("a,b")}});
}

}  // namespace

// With neither a current nor a previous file there is nothing to report, and opening alone creates
// nothing. The value with a line break shows that text is escaped, as the file format is made of
// lines.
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

TEST_F(FilePreferenceBackendTest, WhateverHoldsTheTemporaryNameIsReplacedNotOpened) {
    // Has to match the name the backend builds from its path and process id. If the two drift
    // apart, the planted entry stays in place and the check after the flush fails.
    const std::string temp = path_ + ".tmp-" + std::to_string(::getpid());
    const std::string outside = (dir_ / "outside.txt").string();
    std::ofstream(outside) << "not the store";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a FIFO (opening it to write would wait for a reader)", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0); }},
        {"a link (writing through it would change another file)", [&] { fs::create_symlink(outside, temp); }},
        {"a dead game's half-written store", [&] { std::ofstream(temp) << "level\ti\t"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        DebugLog log;
        PreferenceStore prefs;
        open(prefs, &log);
        prefs.setInt("level", 7);
        ASSERT_TRUE(prefs.flush());
        // symlink_status looks at the link itself, so a link left behind would be found whatever
        // it points to.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
        PreferenceStore again;
        open(again, &log);
        EXPECT_EQ(again.getInt("level"), 7);
        // Both generations go, so the next case opens with no store and only its own planted
        // entry. Removing a file that is not there is no error.
        fs::remove(path_);
        fs::remove(path_ + ".previous");
    }
    // The link case is decided here: a save written through the link would have changed this file.
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the store");
}

TEST_F(FilePreferenceBackendTest, DamagedFileIsKeptAsideReportedOnceAndTheGameGoesOnEmpty) {
    const std::string good = validStore();
    const struct {
        const char* name;
        // The garbage is built with an explicit length because it contains zero bytes, where a
        // plain C string would end. The last two texts change one entry and leave the end line as
        // it was, yet the expected message names the entry: its line is judged before the
        // checksum.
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
        // Each case starts from an empty folder, or the backups of earlier cases would spoil the
        // count of one.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        writeFile(c.text);

        DebugLog log;
        PreferenceStore prefs;
        open(prefs, &log);

        const auto kept = backups();
        ASSERT_EQ(kept.size(), 1u) << "files: " << ::testing::PrintToString(files());
        // The backup holds the damaged bytes unchanged, and the original name is free again for
        // the next save.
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
        // The save after the damage adds no second message and, as the next check shows, does not
        // touch the backup.
        EXPECT_EQ(log.pending().size(), 1u);
        EXPECT_EQ(readFile(kept[0]), c.text);
    }
}

TEST_F(FilePreferenceBackendTest, EachSaveKeepsTheStoreItReplacedSoDamageCostsOnlyTheLastSave) {
    PreferenceStore prefs;
    open(prefs, nullptr);
    for (int coins : {100, 200, 300}) {
        prefs.setInt("Coin", coins);
        ASSERT_TRUE(prefs.flush());
    }
    EXPECT_EQ(files(), (std::vector<std::string>{"prefs.txt", "prefs.txt.previous"}));
    // Three saves leave two files: 300 is current, 200 is previous and 100 is gone.
    EXPECT_EQ(readFile(previousPath()), PreferenceStore::serialize({{"Coin", 200}}));

    // One flipped bit, as a failing card or disk leaves it.
    std::string damaged = readFile(path_);
    // The digit 3 is 0x33, and flipping bit 0x04 makes it 0x37, the digit 7. The line still reads
    // as a valid entry, Coin 700, so only the checksum can tell that it is damaged.
    damaged[damaged.find("300")] ^= 0x04;
    writeFile(damaged);
    DebugLog log;
    PreferenceStore again;
    open(again, &log);
    EXPECT_EQ(again.getInt("Coin"), 200);
    ASSERT_EQ(backups().size(), 1u);
    EXPECT_EQ(readFile(backups()[0]), damaged);
    ASSERT_EQ(log.pending().size(), 1u);
    EXPECT_EQ(log.pending()[0].level, LogLevel::Error);
    char expectedEnd[32];
    // The checksum covers all text before the end line. That line is 14 characters long: "end ",
    // the entry count "1", a space and eight hex digits, which is why 14 are cut from the damaged
    // text below.
    std::snprintf(expectedEnd, sizeof expectedEnd, "end 1 %08x",
                  static_cast<unsigned>(crc32(std::string_view(damaged).substr(0, damaged.find("end ")))));
    EXPECT_EQ(log.pending()[0].text, "preferences: " + path_ + " is damaged (line 3: end line \"" +
                                         damaged.substr(damaged.find("end "), 14) +
                                         "\" does not match the 1 entries above it (expected \"" + expectedEnd +
                                         "\")); kept aside as " + backups()[0].string() +
                                         "; starting from the previous save " + previousPath());
}

// What a start finds on disk, after damage or a save cut between its two renames: it goes on
// from the newest whole store, keeps every damaged one aside and says so in one line; its next
// save leaves a store that opens without a word.
TEST_F(FilePreferenceBackendTest, StartGoesOnFromTheNewestWholeGeneration) {
    const std::string current = PreferenceStore::serialize({{"Coin", 300}, {"level", 4}});
    const std::string previous = PreferenceStore::serialize({{"Coin", 200}, {"level", 4}});
    const std::string junk = "tallstack-prefs 1\nint Coin 9";
    // Reading this device never reaches an end, so the backend has to turn it down by its file
    // type before reading any content.
    const std::string endless = "/dev/zero";
    const std::map<std::string, PrefValue> currentValues{{"Coin", 300}, {"level", 4}};
    const std::map<std::string, PrefValue> previousValues{{"Coin", 200}, {"level", 4}};
    // One case a row.
    // clang-format off
    const struct {
        const char* name;
        std::optional<std::string> current, previous;  // file texts; none: no file
        bool currentLinksToDevice;
        std::map<std::string, PrefValue> expected;
        // Empty when the opening must not log at all; otherwise the level of the single line it
        // logs.
        std::optional<LogLevel> level;
        // Fragments that must all occur in that one line, whichever generations were damaged.
        std::vector<std::string> says;
        // Counts files set aside from either generation: 2 when both were damaged, 0 when a file
        // was merely absent.
        size_t keptAside;
    } cases[] = {
        {"both whole", current, previous, false, currentValues, {}, {}, 0},
        {"previous damaged: never read", current, junk, false, currentValues, {}, {}, 0},
        {"current damaged", junk, previous, false, previousValues, LogLevel::Error,
         {" is damaged (line 2: cut short); kept aside as ", "; starting from the previous save " + previousPath()}, 1},
        {"current a link to an endless device", std::nullopt, previous, true, previousValues, LogLevel::Error,
         {" is damaged (not a regular file (a device))", "starting from the previous save"}, 1},
        {"both damaged", junk, junk, false, {}, LogLevel::Error,
         {" is damaged (line 2: cut short); kept aside as ",
          "; the previous save " + previousPath() + " is damaged (line 2: cut short); kept aside as ",
          "; starting with an empty store"}, 2},
        {"current damaged, no previous", junk, std::nullopt, false, {}, LogLevel::Error,
         {"kept aside as ", "; starting with an empty store"}, 1},
        {"cut between the renames", std::nullopt, previous, false, previousValues, LogLevel::Info,
         {path_ + " is missing (its last save was cut short); starting from the previous save " + previousPath()}, 0},
        {"cut between the renames, previous damaged", std::nullopt, junk, false, {}, LogLevel::Error,
         {path_ + " is missing, and the previous save " + previousPath() + " is damaged (line 2: cut short); kept aside as ",
          "; starting with an empty store"}, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        if (c.current) writeFile(*c.current);
        if (c.currentLinksToDevice) fs::create_symlink(endless, path_);
        if (c.previous) std::ofstream(previousPath(), std::ios::binary) << *c.previous;

        DebugLog log;
        PreferenceStore prefs;
        open(prefs, &log);
        EXPECT_EQ(prefs.values(), c.expected);
        EXPECT_EQ(backups().size(), c.keptAside) << ::testing::PrintToString(files());
        // A silent opening ends the case here; the save and second opening below are for starts
        // that had something to report.
        if (!c.level) {
            EXPECT_TRUE(log.pending().empty()) << log.pending()[0].text;
            continue;
        }
        ASSERT_EQ(log.pending().size(), 1u);
        EXPECT_EQ(log.pending()[0].level, *c.level);
        // Searching backwards from position 0 can match only at the start, so the message has to
        // begin with this text.
        EXPECT_EQ(log.pending()[0].text.rfind("preferences: " + path_, 0), 0u) << log.pending()[0].text;
        for (const std::string& part : c.says) EXPECT_NE(log.pending()[0].text.find(part), std::string::npos) << log.pending()[0].text;

        // Nothing was set since the opening, yet this flush has to write the recovered values.
        // Otherwise, after a fallback, the next opening would again find only the previous file
        // and report a save that was cut short.
        ASSERT_TRUE(prefs.flush());
        DebugLog later;
        PreferenceStore reopened;
        open(reopened, &later);
        EXPECT_EQ(reopened.values(), c.expected);
        EXPECT_TRUE(later.pending().empty()) << later.pending()[0].text;
        // Damage set aside by the first opening is not found and set aside a second time.
        EXPECT_EQ(backups().size(), c.keptAside);
    }
}

TEST_F(FilePreferenceBackendTest, LaterDamageNeverReplacesAnOlderBackup) {
    // Each opening moves the junk away from path_, so the next round writes a new file there.
    for (const char* junk : {"first junk\n", "second junk\n", "third junk\n"}) {
        writeFile(junk);
        PreferenceStore prefs;
        open(prefs, nullptr);
    }
    // All within a second or two: the names collide and must be told apart.
    std::vector<std::string> contents;
    // Contents are compared rather than names, since the names depend on the time of the run.
    // Three different texts prove that no backup overwrote another.
    for (const auto& p : backups()) contents.push_back(readFile(p));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first junk\n", "second junk\n", "third junk\n"}));
}

TEST_F(FilePreferenceBackendTest, WriteFailureKeepsChangesPendingAndIsLoggedOnce) {
    // The folder does not exist yet, so every save fails until it is created further down. Opening
    // a store there is no error, as the log count below shows.
    const fs::path folder = dir_ / "not-yet";
    const std::string path = (folder / "prefs.txt").string();
    DebugLog log;
    PreferenceStore prefs;
    prefs.open(std::make_unique<FilePreferenceBackend>(path), &log);
    prefs.setInt("Coin", 50);
    // Stands for a game that tries again each frame: the changes stay pending each time, but three
    // failures make one log line, not three.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(prefs.flush());
        EXPECT_TRUE(prefs.dirty());
    }
    ASSERT_EQ(log.pending().size(), 1u);
    EXPECT_EQ(log.pending()[0].level, LogLevel::Error);
    EXPECT_NE(log.pending()[0].text.find("could not save to " + path), std::string::npos) << log.pending()[0].text;
    EXPECT_NE(log.pending()[0].text.find("No such file or directory"), std::string::npos) << log.pending()[0].text;

    fs::create_directory(folder);
    // The same pending change is saved without being set again, and the recovery is logged once,
    // at Info level.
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
    // The reader repeats this same calculation and compares for equality, so the file has to bring
    // the float back exactly.
    prefs.setFloat("IncomeValue", static_cast<float>(n) * 0.1f);
    // Quotes, a line break, a tab and a backslash exercise the escaping in key and value. The run
    // of 0 to 96 x characters changes the file's length from save to save, so a mix of two
    // generations would show.
    prefs.setString("player \"name\"", "run " + std::to_string(n) + "\n\t\\" + std::string(n % 97, 'x'));
    // The key comes and goes with odd and even counters, so a deletion that did not reach the file
    // is noticed.
    if (n % 2) {
        prefs.setInt("odd run", n);
    } else {
        prefs.deleteKey("odd run");
    }
    for (int i = 0; i < 150; ++i) prefs.setInt("FactoryObj" + std::to_string(i) + "Level", i);  // a realistic size
}

::testing::AssertionResult holdsGeneration(const std::map<std::string, PrefValue>& values, int n) {
    // Never opened on a file: it only collects in memory what the writer would have set. Counter 0
    // means that no save was ever finished, so an empty store is expected.
    PreferenceStore expected;
    if (n > 0) writeGeneration(expected, n);
    if (values == expected.values()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the store is not the one saved with counter " << n;
}

// Lives in memory shared by the test and its forked writer; atomics let one process read what the
// other stores.
struct WriterReport {
    std::atomic<int> started{0};      // the writer has read the store and begins saving
    // Stays at -1 while no flush of the current writer has been reported.
    std::atomic<int> lastFlushed{-1};
};

// Runs in the forked child and never returns, so the child cannot go on into the test's own code.
// The death signal makes the kernel kill it if the test process dies first, so that no writer is
// left saving forever.
[[noreturn]] void runWriter(const std::string& path, WriterReport* report) {
    std::atomic<int>* lastFlushed = &report->lastFlushed;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    PreferenceStore prefs;
    prefs.open(std::make_unique<FilePreferenceBackend>(path), nullptr);
    report->started.store(1);
    // Continues from whatever the opening recovered, so counters rise by one per save across all
    // the writers.
    for (int n = prefs.getInt("counter") + 1;; ++n) {
        writeGeneration(prefs, n);
        // Reported only after flush has returned, so the file can be one save ahead of the report
        // but not behind it.
        if (prefs.flush()) lastFlushed->store(n);
    }
}

}  // namespace

// A player's game killed at any moment (crash, task killer, battery pull without the power
// loss) must leave the last saved store or a newer one, never a damaged or older one, and the
// generation before it beside it. A kill between a save's two renames leaves no current file:
// the start then goes on from the previous one, which is the last save that finished.
TEST_F(FilePreferenceBackendTest, KilledWriterNeverLeavesADamagedOrOlderStore) {
    // A shared mapping stays common to both processes after fork; in ordinary memory the child's
    // stores would go to its own copy and the test would never see them.
    void* shared = ::mmap(nullptr, sizeof(WriterReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* report = new (shared) WriterReport;
    std::atomic<int>* lastFlushed = &report->lastFlushed;
    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on the machine.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 6000);

    constexpr int kKills = 200;
    int saved = 0;  // the counter of the store as last read back
    int killsBetweenRenames = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // Reset before the fork, so a value from the last writer cannot be taken for one from the
        // new writer.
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
        // Waiting until the child is gone settles the files and the report before they are read.
        // Ending by any way other than a signal fails the test, as the writer loops without end.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself at kill " << kill;

        const int reported = lastFlushed->load();
        // Without a report from this writer, the store last read back is the lower bound. With
        // saved at 40 and no report, 40 or 41 is accepted; with 57 reported, 57 or 58.
        const int atLeast = reported >= 0 ? reported : saved;
        // Taken from the disk before the opening, as it decides whether the one Info line about a
        // cut-short save or complete silence is expected.
        const bool betweenRenames = !fs::exists(path_) && fs::exists(previousPath());
        killsBetweenRenames += betweenRenames;
        DebugLog log;
        PreferenceStore prefs;
        open(prefs, &log);
        if (betweenRenames) {
            ASSERT_EQ(log.pending().size(), 1u) << "kill " << kill;
            ASSERT_EQ(log.pending()[0].level, LogLevel::Info) << "kill " << kill << ": " << log.pending()[0].text;
        } else {
            ASSERT_TRUE(log.pending().empty()) << "kill " << kill << ": " << log.pending()[0].text;
        }
        const int counter = prefs.getInt("counter");
        // One more than reported: the kill came after the rename but before the report.
        ASSERT_TRUE(counter == atLeast || counter == atLeast + 1)
            << "kill " << kill << ": counter " << counter << ", flushed " << atLeast;
        // Compares all keys, so a file with the right counter but entries of another save does not
        // pass.
        ASSERT_TRUE(holdsGeneration(prefs.values(), counter)) << "kill " << kill;
        // The first save replaces nothing, so counter 1 has no previous file. Between the renames
        // the previous file is the store just checked.
        if (!betweenRenames && counter > 1) {
            std::map<std::string, PrefValue> before;
            std::string fault;
            // Reads the previous file straight through a backend, since a store opens it only when
            // the current one cannot be used.
            ASSERT_EQ(FilePreferenceBackend(path_).read(PreferenceBackend::Generation::Previous, before, fault),
                      PreferenceBackend::ReadResult::Read)
                << "kill " << kill << ": " << fault;
            ASSERT_TRUE(holdsGeneration(before, counter - 1)) << "kill " << kill << ": the previous generation";
        }
        saved = counter;
    }
    ::munmap(shared, sizeof(WriterReport));
    // In all the rounds no opening may have found damage, or a file would have been set aside
    // here.
    EXPECT_TRUE(backups().empty());
    // A loaded machine saves less often between kills; an eighth still exercises every step.
    EXPECT_GT(saved, kKills / 8) << "the writer hardly ever saved: the kills tested little";
    // Recorded in the test report and not checked, because how often a kill falls between the two
    // renames is chance.
    RecordProperty("killsBetweenRenames", killsBetweenRenames);
}
