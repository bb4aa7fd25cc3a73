#include "platform/DebugLog.h"

#include "platform/OneLineText.h"

namespace ts {

const char* logLevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void DebugLog::write(LogLevel level, const std::string& text) {
    // Bounded so a log spam in a long headless run cannot grow without end.
    if (lines_.size() >= 10000) lines_.erase(lines_.begin(), lines_.begin() + 5000);
    // Messages quote outside text (remote keys, file names, damaged data): one line each, always.
    lines_.push_back({level, oneLineText(text)});
    const char* line = lines_.back().text.c_str();
    if (file_) {
        std::fprintf(file_, "[%s] %s\n", logLevelName(level), line);
        std::fflush(file_);
    }
    if (echo_ && level != LogLevel::Info) std::fprintf(stderr, "[%s] %s\n", logLevelName(level), line);
}

std::vector<LogLine> DebugLog::take() {
    std::vector<LogLine> out;
    out.swap(lines_);
    return out;
}

}  // namespace ts
