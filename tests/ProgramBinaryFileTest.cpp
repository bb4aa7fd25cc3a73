// The desktop's program cache on an offscreen context (Mesa's software GL hands out program
// binaries): kept between runs, bound to its GL, and a damaged file costs only a compile.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>

#include "TallstackProcess.h"
#include "platform/DebugLog.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/ProgramBinaryFile.h"
#include "platform/render/GlProgram.h"
#include "platform/render/ShaderSources.h"

using namespace ts;

namespace {

class ProgramCache : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::string error;
        context = OffscreenRenderer::create(16, 16, error, 0);
        if (!context) GTEST_SKIP() << "no EGL device: " << error;
    }

    // A run of the game's start: the sky's program through a cache read from the file.
    // Returns whether it came from the file (no compile).
    bool run(DebugLog& log) {
        ProgramBinaryFile cache(path, log);
        const bool kept = keep(cache);
        GlProgram sky(shaders::kSkyVertex, shaders::kSkyFragment, &cache);
        EXPECT_TRUE(sky.ok()) << sky.error();
        cache.save();
        return kept;
    }
    bool keep(ProgramBinaryFile& cache) {
        const GLuint p = cache.load(shaders::kSkyVertex, shaders::kSkyFragment);
        if (p) glDeleteProgram(p);
        return p != 0;
    }
    std::string bytes() const { return folder.read("programs.bin"); }
    void overwrite(const std::string& b) const { std::ofstream(path, std::ios::binary) << b; }
    static size_t warnings(DebugLog& log) {
        size_t n = 0;
        for (const LogLine& l : log.take()) n += l.level == LogLevel::Warning;
        return n;
    }

    std::unique_ptr<OffscreenRenderer> context;
    TempFolder folder;
    std::string path = folder.file("programs.bin");
};

}  // namespace

TEST_F(ProgramCache, ASecondStartTakesTheLinkedProgramFromTheFile) {
    DebugLog log;
    EXPECT_FALSE(run(log));  // the first start compiles
    EXPECT_TRUE(run(log));
    ProgramBinaryFile cache(path, log);
    EXPECT_EQ(cache.load(shaders::kUiVertex, shaders::kUiFragment), 0u);  // never stored
    GLuint p = cache.load(shaders::kSkyVertex, shaders::kSkyFragment);
    ASSERT_NE(p, 0u);
    GLint linked = GL_FALSE;
    glGetProgramiv(p, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    glDeleteProgram(p);
    EXPECT_EQ(warnings(log), 0u);
}

TEST_F(ProgramCache, ADamagedFileIsReportedCompiledAfreshAndRewritten) {
    DebugLog log;
    run(log);
    const std::string good = bytes();
    const size_t header = good.find('\n', good.find('\n') + 1) + 1;  // the magic and the driver's line
    std::string flipped = good;
    flipped[good.size() - 10] ^= 0x40;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in a program's words", good.substr(0, header + 6)},
        {"cut in a binary", good.substr(0, good.size() - 1)},
        {"a changed byte", flipped},
    };
    for (const auto& c : cases) {
        overwrite(c.bytes);
        EXPECT_FALSE(run(log)) << c.what;
        const std::vector<LogLine> lines = log.take();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].text.find(path), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find("damaged"), std::string::npos) << lines[0].text;
        EXPECT_TRUE(run(log)) << c.what << ": rewritten";
        EXPECT_EQ(warnings(log), 0u) << c.what;
    }
}

// A driver update makes old binaries useless but is no fault: no warning, a compile, a new file.
TEST_F(ProgramCache, AnotherGlsFileIsStartedAfreshQuietly) {
    DebugLog log;
    run(log);
    std::string other = bytes();
    other.replace(other.find('\n') + 1, 4, "Ours");  // another vendor
    overwrite(other);
    EXPECT_FALSE(run(log));
    EXPECT_TRUE(run(log));
    EXPECT_EQ(warnings(log), 0u);
}

TEST_F(ProgramCache, AFileThatCannotBeWrittenIsReportedAndTheProgramStillWorks) {
    DebugLog log;
    path = folder.file("no-such-folder/programs.bin");
    EXPECT_FALSE(run(log));
    EXPECT_EQ(warnings(log), 1u);
}

// A link to a device that never ends or a FIFO that would block the open: refused unread,
// reported, and replaced by the next save.
TEST_F(ProgramCache, AnythingButARegularFileIsRefusedUnreadAndReplaced) {
    const struct {
        const char* what;
        std::function<int(const char*)> make;
        const char* reason;
    } cases[] = {
        {"link to /dev/zero", [](const char* p) { return ::symlink("/dev/zero", p); }, "not a regular file (a device)"},
        {"FIFO", [](const char* p) { return ::mkfifo(p, 0644); }, "not a regular file (a FIFO)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        ASSERT_EQ(c.make(path.c_str()), 0);
        DebugLog log;
        EXPECT_FALSE(run(log));
        const std::vector<LogLine> lines = log.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << lines[0].text;
        EXPECT_TRUE(run(log)) << "rewritten";
    }
}
