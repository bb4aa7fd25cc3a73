#pragma once
// The game's debug log: info, warning and error lines, kept for the automation
// protocol and mirrored to a file and (for warnings and errors) to stderr. A message's
// control bytes are escaped (\n, \xHH...), so each message is exactly one line.
#include <cstdio>
#include <string>
#include <vector>

namespace ts {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class DebugLog {
public:
    void info(const std::string& text) { write(LogLevel::Info, text); }
    void warning(const std::string& text) { write(LogLevel::Warning, text); }
    void error(const std::string& text) { write(LogLevel::Error, text); }
    void write(LogLevel level, const std::string& text);

    // Lines since the last take (the automation protocol's `log`).
    std::vector<LogLine> take();
    const std::vector<LogLine>& pending() const { return lines_; }

    void setFile(std::FILE* f) { file_ = f; }
    void setEcho(bool on) { echo_ = on; }

private:
    std::vector<LogLine> lines_;
    std::FILE* file_ = nullptr;
    bool echo_ = false;
};

const char* logLevelName(LogLevel l);

// The running engine's DebugLog (platform/Engine.cpp).
DebugLog& Log();

}  // namespace ts
