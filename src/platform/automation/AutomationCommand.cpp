/*
 * Builds the frame-counting result a handler can return, and converts the numbers that commands
 * read and print.
 */
#include "platform/automation/AutomationCommand.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/FloatText.h"

namespace ts {

CommandResult CommandResult::fail(const char* message) { return fail(std::string(message)); }

CommandResult CommandResult::frames(int n) {
    if (n <= 0) return ok();
    // The count drops before the test, so n = 1 ends at the first afterFrame call.
    return until([left = n]() mutable { return --left <= 0; });
}

std::optional<double> parseNumber(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(word.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

Json floatJson(float v) {
    if (!std::isfinite(v)) return nullptr;
    // Widening 0.1f straight to double would print 0.10000000149011612.
    return std::strtod(formatFloat(v).c_str(), nullptr);
}

}  // namespace ts
