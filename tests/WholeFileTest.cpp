#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "TallstackProcess.h"
#include "platform/WholeFile.h"

using ts::FileRead;

TEST(WholeFile, ReadsUpToTheCapAndSaysWhyNot) {
    TempFolder tmp;
    tmp.write("ten", "0123456789");
    tmp.write("empty", "");
    std::filesystem::create_directory(tmp.file("folder"));
    ASSERT_EQ(::mkfifo(tmp.file("fifo").c_str(), 0644), 0);  // an open for reading would wait for a writer
    const struct {
        std::string path;
        size_t cap;
        FileRead result;
        std::optional<std::string> text;  // when read
        std::string error;
    } cases[] = {
        {tmp.file("ten"), 10, FileRead::Read, "0123456789", ""},
        {tmp.file("empty"), 10, FileRead::Read, "", ""},
        {tmp.file("ten"), 9, FileRead::TooLarge, std::nullopt, "more than 9 bytes"},
        {"/dev/zero", 1 << 20, FileRead::NotRegular, std::nullopt, "not a regular file (a device)"},
        {tmp.file("fifo"), 10, FileRead::NotRegular, std::nullopt, "not a regular file (a FIFO)"},
        {tmp.file("nothing"), 10, FileRead::Missing, std::nullopt, "cannot open: No such file or directory"},
        {tmp.file("folder"), 10, FileRead::NotRegular, std::nullopt, "not a regular file (a folder)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text = "left over", error;
        EXPECT_EQ(ts::readWholeFile(c.path, c.cap, text, error), c.result);
        EXPECT_EQ(text, c.text.value_or(""));
        EXPECT_EQ(error, c.error);
    }
    EXPECT_TRUE(ts::fileReadable(tmp.file("ten")));
    EXPECT_FALSE(ts::fileReadable(tmp.file("nothing")));
    EXPECT_FALSE(ts::fileReadable(tmp.file("fifo")));
}
