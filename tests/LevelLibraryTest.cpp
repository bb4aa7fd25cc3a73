/*
 * Tests of reading a folder of level files, run on real files in a temporary folder. A test writes
 * its texts, then hands the folder to LevelLibrary::load as the game does, to validateLevels as
 * the checker does, or to readLevelFolder for the bare listing. Good files come back as a count
 * and as levels in file name order. Faults are looked for as path, line and message, in the log
 * for the library and in the given stream for the validator. Reading the log empties it, so a
 * check sees what was logged since the last one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestEngine.h"
#include "app/ValidateLevels.h"
#include "content/LevelFolder.h"
#include "platform/DebugLog.h"
#include "scenes/LevelLibrary.h"

namespace fs = std::filesystem;

namespace {

struct LevelFolderFixture : ::testing::Test {
    TestEngine engine;
    // The test's name is part of the path, so two tests of this fixture do not share files.
    // current_test_info() is null outside a running test; it can be used here because gtest builds
    // a new fixture inside each test.
    fs::path dir = fs::temp_directory_path() /
                   ("tallstack-levels-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { fs::create_directories(dir); }
    // Runs after a failed ASSERT too, so no files stay behind for a later run that gets the same
    // folder name.
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next call reads the folder. A file already there is replaced.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // take() hands over the waiting lines and empties the log, so a second call holds newer lines
    // only.
    std::string logText() {
        std::string out;
        for (const auto& l : ts::Log().take()) out += l.text + "\n";
        return out;
    }
};

// One billLine of count 5, which loads as five items.
const char* kGood = R"({ "name": "good", "trackLength": 200,
  "objects": [ { "type": "billLine", "x": 0, "z": 10, "count": 5 } ] })";
const char* kBad = "{ \"trackLength\": 200,\n  \"objects\": [\n    { \"type\": \"coin\", \"z\": 10 }\n  ] }";

TEST_F(LevelFolderFixture, BadFileIsSkippedWithItsFaultLoggedAndTheOthersLoad) {
    write("a_good.json", kGood);
    write("b_bad.json", kBad);
    write("c_broken.json", "{ \"trackLength\": ");
    write("notes.txt", "not a level");
    LevelLibrary library;
    EXPECT_EQ(library.load(dir.string()), 1u);
    EXPECT_EQ(library.file(0).name, "good");
    const std::string log = logText();
    EXPECT_NE(log.find((dir / "b_bad.json").string() + ":3: unknown type \"coin\""), std::string::npos) << log;
    EXPECT_NE(log.find((dir / "b_bad.json").string() + ": level skipped (1 fault)"), std::string::npos) << log;
    EXPECT_NE(log.find((dir / "c_broken.json").string() + ":1: not valid JSON"), std::string::npos) << log;
}

// Each fresh engine reads the folder again: an unchanged file plays as it did and a bad one is
// named again, a changed one is read anew.
TEST_F(LevelFolderFixture, AFolderReadAgainGivesEachFileAsItsTextNowSays) {
    write("a_good.json", kGood);
    write("b_bad.json", kBad);
    const std::string badFault = (dir / "b_bad.json").string() + ":3: unknown type \"coin\"";
    for (int read = 0; read < 2; ++read) {
        LevelLibrary library;
        ASSERT_EQ(library.load(dir.string()), 1u);
        EXPECT_EQ(library.file(0).name, "good");
        EXPECT_EQ(library.file(0).items.size(), 5u);
        // Taken on both passes: finding the fault on the second pass proves that it was logged
        // again, not left over.
        const std::string log = logText();
        EXPECT_NE(log.find(badFault), std::string::npos) << "read " << read << ": " << log;
    }
    write("a_good.json", R"({ "name": "renamed", "trackLength": 200,
  "objects": [ { "type": "billLine", "x": 0, "z": 10, "count": 7 } ] })");
    // The file keeps its name but now holds a good text, so two levels load and its name must be
    // gone from the log.
    write("b_bad.json", kGood);
    LevelLibrary library;
    ASSERT_EQ(library.load(dir.string()), 2u);
    EXPECT_EQ(library.file(0).name, "renamed");
    EXPECT_EQ(library.file(0).items.size(), 7u);
    EXPECT_EQ(library.file(1).name, "good");
    EXPECT_EQ(logText().find("b_bad.json"), std::string::npos);
}

TEST_F(LevelFolderFixture, AFileTooLargeToBeALevelIsSkippedAndNamed) {
    write("a_good.json", kGood);
    // 2 << 20 is 2,097,152 spaces, twice the limit of 1,048,576 bytes. The JSON around them is
    // well formed, so a syntax fault cannot be what stops it.
    write("b_huge.json", "{\"objects\": [" + std::string(2 << 20, ' ') + "]}");
    LevelLibrary library;
    EXPECT_EQ(library.load(dir.string()), 1u);
    const std::string log = logText();
    EXPECT_NE(log.find((dir / "b_huge.json").string() + ":1: cannot be read (more than 1048576 bytes)"), std::string::npos)
        << log;
    std::ostringstream out;
    EXPECT_EQ(validateLevels(dir.string(), out), 1);
    EXPECT_NE(out.str().find("b_huge.json:1: cannot be read"), std::string::npos) << out.str();
}

TEST_F(LevelFolderFixture, TheFolderListsItsJsonFilesByNameFollowingLinksAndNothingElse) {
    write("b.json", kGood);
    write("a.json", kGood);
    write(".json", kGood);  // hidden, no extension
    write("a.json.txt", kGood);
    // Has the right extension but is a folder, so it must not be listed.
    fs::create_directory(dir / "c.json");
    fs::create_symlink(dir / "a.json", dir / "d.json");
    // A link whose target does not exist is left out without failing the whole listing.
    fs::create_symlink(dir / "nowhere.json", dir / "e.json");
    // A trailing slash must not change the result: the paths below are compared with ones built
    // without it.
    for (const std::string& given : {dir.string(), dir.string() + "/"}) {
        std::vector<LevelSource> sources;
        std::string error;
        ASSERT_TRUE(readLevelFolder(given, sources, error)) << error;
        std::vector<std::string> stems;
        // A link is listed under its own name, so d.json gives "d" although its text comes from
        // a.json.
        for (const LevelSource& s : sources) stems.push_back(s.stem);
        EXPECT_EQ(stems, (std::vector<std::string>{"a", "b", "d"})) << given;
        // Stops the test before the indexing below could run past the end.
        ASSERT_EQ(sources.size(), 3u);
        EXPECT_EQ(sources[0].path, (dir / "a.json").string());
        EXPECT_EQ(sources[2].text, kGood);
    }
    std::vector<LevelSource> sources;
    std::string error;
    EXPECT_FALSE(readLevelFolder((dir / "nowhere").string(), sources, error));
    EXPECT_EQ(error, "levels folder " + (dir / "nowhere").string() + " cannot be read: No such file or directory");
}

TEST_F(LevelFolderFixture, MissingFolderLoadsNothingAndSaysSo) {
    LevelLibrary library;
    EXPECT_EQ(library.load((dir / "nowhere").string()), 0u);
    EXPECT_NE(logText().find("cannot be read"), std::string::npos);
}

TEST_F(LevelFolderFixture, ValidatorPrintsEachFaultAndFailsOnAny) {
    write("a_good.json", kGood);
    std::ostringstream ok;
    EXPECT_EQ(validateLevels(dir.string(), ok), 0) << ok.str();
    write("b_bad.json", kBad);
    std::ostringstream bad;
    EXPECT_EQ(validateLevels(dir.string(), bad), 1);
    // rfind with position 0 matches at the very start only, so the good file printed nothing ahead
    // of this fault.
    EXPECT_EQ(bad.str().rfind((dir / "b_bad.json").string() + ":3: unknown type \"coin\"", 0), 0u) << bad.str();
}

// 100 KB nested 50,000 deep: refused by its line, in the validator and in the game, without
// a recursion as deep as the file.
TEST_F(LevelFolderFixture, AFileNestedFiftyThousandDeepIsAFaultOnItsLineAndTheOthersStillLoad) {
    write("a_good.json", kGood);
    // As the track length: its fault message used to quote the value by dumping it, recursively.
    write("b_deep.json", "{ \"objects\": [],\n  \"trackLength\": " + std::string(50000, '[') + std::string(50000, ']') +
                             "\n}");
    std::ostringstream out;
    EXPECT_EQ(validateLevels(dir.string(), out), 1);
    EXPECT_NE(out.str().find((dir / "b_deep.json").string() + ":2: nested deeper than 64 levels"), std::string::npos)
        << out.str();
    LevelLibrary library;
    EXPECT_EQ(library.load(dir.string()), 1u);
    EXPECT_NE(logText().find((dir / "b_deep.json").string() + ":2: nested deeper than 64 levels"), std::string::npos);
}

TEST_F(LevelFolderFixture, ValidatorFailsOnAnEmptyFolder) {
    std::ostringstream out;
    EXPECT_EQ(validateLevels(dir.string(), out), 1);
    EXPECT_NE(out.str().find("no level files"), std::string::npos);
}

TEST(DesignedLevels, EveryDesignedLevelValidates) {
    std::ostringstream out;
    // The validator runs here before any engine exists; the library below gets one.
    EXPECT_EQ(validateLevels(TALLSTACK_SOURCE_DIR "/content/levels", out), 0) << out.str();
    TestEngine engine;
    LevelLibrary library;
    // A lower bound, so that adding a level does not break the test.
    EXPECT_GE(library.load(TALLSTACK_SOURCE_DIR "/content/levels"), 15u);
}

}  // namespace

// Thousands of bills passed the checker, far more than a phone plays: refused at the line of the
// object that passes the cap (the sixth grid of 200), in the validator and in the game.
TEST_F(LevelFolderFixture, ALevelOfMoreBillsThanAPhonePlaysIsAFaultOnItsLineAndTheOthersStillLoad) {
    write("a_good.json", kGood);
    std::string objects;
    for (int i = 0; i < 28; ++i)
        objects += std::string(i ? ",\n" : "") +
                   R"({ "type": "billGrid", "x": 0, "columns": 5, "rows": 40, "spacingZ": 0.5, "z": )" +
                   std::to_string(10 + 21 * i) + " }";
    write("b_many.json", "{ \"trackLength\": 1000, \"objects\": [\n" + objects + "\n] }");
    std::ostringstream out;
    EXPECT_EQ(validateLevels(dir.string(), out), 1);
    EXPECT_NE(out.str().find((dir / "b_many.json").string() +
                             ":7: the level has 5600 bills, more than the 1000 a phone plays smoothly"),
              std::string::npos)
        << out.str();
    LevelLibrary library;
    EXPECT_EQ(library.load(dir.string()), 1u);
}
