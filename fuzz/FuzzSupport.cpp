/*
 * Keeps one engine for the whole process and sends its log to a memory stream, so the bytes
 * written can be compared with the messages pending. beginInput() resets both sides together;
 * logText() and oneLinePerLogMessage() then see only what came since.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/DebugLog.h"
#include "platform/Engine.h"

namespace fuzz {

namespace {

struct LogFile {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* file = nullptr;

    void open(ts::DebugLog& log) {
        close();
        file = open_memstream(&buffer, &size);
        log.setFile(file);
    }
    void close() {
        // Closing flushes and may still move the buffer, so free comes after it.
        if (file) std::fclose(file);
        std::free(buffer);
        file = nullptr;
        buffer = nullptr;
        size = 0;
    }
};

LogFile& logFile() {
    static LogFile f;
    return f;
}

}  // namespace

ts::Engine& engine() {
    static ts::Engine* e = [] {
        auto* made = new ts::Engine();  // lives as long as the process: targets read it at exit
        logFile().open(made->log());
        return made;
    }();
    return *e;
}

void beginInput() {
    ts::Engine& e = engine();
    e.log().take();
    logFile().open(e.log());
}

std::string logText() {
    LogFile& f = logFile();
    // open_memstream brings buffer and size up to date only on a flush or close.
    std::fflush(f.file);
    return std::string(f.buffer, f.size);
}

void check(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "\n==fuzz== property broken: %s\n", what.c_str());
    std::abort();
}

// One message holding a raw newline gives two lines against one pending, so the check fails; an
// empty log with nothing pending passes.
bool oneLinePerLogMessage() {
    const std::string text = logText();
    size_t lines = 0;
    for (const char ch : text) lines += ch == '\n' ? 1 : 0;
    const bool ended = text.empty() || text.back() == '\n';
    return ended && lines == engine().log().pending().size() && text.find('\r') == std::string::npos;
}

bool oneLine(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

// The view borrows the bytes and must not outlive them.
std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
