#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/DebugLog.h"

using namespace ts;

namespace {

std::string contents(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

}  // namespace

// Messages quote outside text; whatever it holds, each message stays one line of the file, so
// nothing can start a line of its own or forge a level tag.
TEST(DebugLog, ControlBytesAreEscapedSoEachMessageIsOneLine) {
    const struct {
        std::string message, line;
    } cases[] = {
        {"key \"a\n[error] forged\"", "key \"a\\n[error] forged\""},
        {"over\rwritten", "over\\rwritten"},
        {"tab\there", "tab\\there"},
        {"red \x1b[31m text \x7f", "red \\x1b[31m text \\x7f"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        // Already escaped or printable text stands as it is.
        {"path C:\\x \"quoted\" €, 日本", "path C:\\x \"quoted\" €, 日本"},
    };
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    DebugLog log;
    log.setFile(file);
    std::string expected;
    for (const auto& c : cases) {
        log.warning(c.message);
        EXPECT_EQ(log.pending().back().text, c.line);
        expected += "[warning] " + c.line + "\n";
    }
    EXPECT_EQ(contents(file), expected);
    log.setFile(nullptr);
    std::fclose(file);
}
