/*
 * Feeds the package reader byte strings held in memory, with no file on disk. One good package
 * shows what lookups by path, folder checks and listings give back; a table of damaged ones shows
 * that a refused read returns false, names the fault and empties the reader. The list gives sizes
 * but no offsets, so a body's place follows from the sizes listed before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PackedFiles.h"

namespace {

using Names = std::vector<std::string>;

// As web/pack-content.mjs writes it: the list in byte order, then the bodies.
const std::string kPackage =
    "tallstack-package 1\n"
    "5 Shop/catalogue.json\n"
    "0 empty.txt\n"
    "3 levels/a.json\n"
    "2 levels/b b.json\n"
    "4 levels/deep/c.json\n"
    "\n"
    "shop!"
    "AAA"
    "BB"
    "CCCC";

TEST(PackedFiles, ReadsFilesFoldersAndListsOfAGoodPackage) {
    ts::PackedFiles files;
    std::string error;
    ASSERT_TRUE(files.read(kPackage, error)) << error;
    EXPECT_EQ(files.file("Shop/catalogue.json").value_or("?"), "shop!");
    EXPECT_EQ(files.file("levels/a.json").value_or("?"), "AAA");
    EXPECT_EQ(files.file("levels/b b.json").value_or("?"), "BB");
    EXPECT_EQ(files.file("levels/deep/c.json").value_or("?"), "CCCC");
    // The "?" fallback tells an empty file, which gives "", from a missing one. Its size of 0
    // takes no bytes, so "AAA" follows straight after "shop!".
    EXPECT_EQ(files.file("empty.txt").value_or("?"), "");
    // Paths match whole: a folder, a prefix, a bare file name or a leading slash finds nothing.
    for (const char* missing : {"levels", "levels/", "levels/a", "a.json", "/levels/a.json", ""})
        EXPECT_FALSE(files.file(missing)) << missing;

    // The list names no folders; they follow from the file paths, so "levels/deep" is one because
    // of its c.json. The empty name is the root.
    for (const char* folder : {"", "levels", "levels/deep", "Shop"}) EXPECT_TRUE(files.isFolder(folder)) << folder;
    for (const char* notFolder : {"level", "levels/a.json", "levels/dee", "empty.txt", "nothing"})
        EXPECT_FALSE(files.isFolder(notFolder)) << notFolder;

    EXPECT_EQ(files.list("levels"), (Names{"a.json", "b b.json"}));  // not what is deeper
    EXPECT_EQ(files.list(""), (Names{"empty.txt"}));
    // A name that is no folder lists as empty, and a mere prefix of "levels" must not match it.
    EXPECT_EQ(files.list("level"), Names{});
}

// Bytes after the list tell a damaged package; each fault names where, and the reader then
// holds nothing, even what it held before.
TEST(PackedFiles, RefusesADamagedPackageWholeAndSaysWhere) {
    const std::string head = "tallstack-package 1\n";
    struct Case {
        std::string bytes, fault;
    };
    const std::vector<Case> cases{
        {"", "not a content package"},
        {"tallstack-package 2\n\n", "not a content package"},
        {head + "3 a.json\n", "line 3: the list of files does not end"},
        {head + "3 a.json\n\nAA", "hold 3 bytes, the package 2"},
        {head + "3 a.json\n\nAAAA", "hold 3 bytes, the package 4"},
        {head + "99999999999 a.json\n\n", "line 2: the files listed are larger"},
        {head + "1 a\n999999999999999999999 b\n\nA", "line 3: not \"SIZE PATH\""},
        {head + "03 a.json\n\nAAA", "line 2: not \"SIZE PATH\""},
        {head + "-1 a.json\n\n", "line 2: not \"SIZE PATH\""},
        {head + "3a.json\n\nAAA", "line 2: not \"SIZE PATH\""},
        {head + "1 a\n1 ../b\n\nAB", "line 3: the path is not relative and plain"},
        {head + "1 /a\n\nA", "line 2: the path is not relative"},
        {head + "1 a//b\n\nA", "line 2: the path is not relative"},
        {head + "1 a/./b\n\nA", "line 2: the path is not relative"},
        {head + "1 a/\n\nA", "line 2: the path is not relative"},
        {head + "1 \n\nA", "line 2: the path is not relative"},
        {head + "1 a\tb\n\nA", "line 2: the path is not relative"},
        {head + "1 a\n1 a\n\nAB", "the path a is listed twice"},
        {head + "1 a\n1 a!\n1 a/b\n\nABC", "the path a is a file and a folder"},
    };
    for (const Case& c : cases) {
        ts::PackedFiles files;
        std::string error;
        // Without a good package loaded first, the checks for emptiness below would pass even if a
        // refused read kept the old contents.
        ASSERT_TRUE(files.read(kPackage, error));
        EXPECT_FALSE(files.read(c.bytes, error)) << c.bytes;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.bytes << " -> " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_FALSE(files.file("levels/a.json")) << c.bytes;
        EXPECT_EQ(files.list("levels"), Names{}) << c.bytes;
    }
}

}  // namespace
