#include "platform/automation/AutomationCommand.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ts {

CommandResult CommandResult::frames(int n) {
    if (n <= 0) return ok();
    return until([left = n]() mutable { return --left <= 0; });
}

std::optional<long long> parseInteger(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return v;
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
    char text[32];
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v) return std::strtod(text, nullptr);
    }
    return static_cast<double>(v);
}

}  // namespace ts
