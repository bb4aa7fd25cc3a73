#include "platform/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ts {

namespace {
// snprintf follows the C locale, which the game never changes; swap a stray ',' anyway.
std::string dotted(const char* s) {
    std::string out(s);
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}
}  // namespace

std::string formatNumber(float v) {
    if (v == 0.0f) return "0";
    char buf[48];
    // At least as many digits as the whole part has, so 200 never comes out as 2e+02.
    const double magnitude = std::fabs(static_cast<double>(v));
    const int wholeDigits = magnitude >= 1.0 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
    for (int precision = wholeDigits < 9 ? wholeDigits : 9; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        std::string s = dotted(buf);
        if (std::strtof(s.c_str(), nullptr) == v) return s;
    }
    return dotted(buf);
}

std::string formatFixed(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(v * scale) / scale;  // std::round: halves away from zero
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    return dotted(buf);
}

}  // namespace ts
