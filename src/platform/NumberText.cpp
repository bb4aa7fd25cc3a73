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

// Whole values below this are written digit by digit; above it an exponent reads better.
constexpr double kWholeInFull = 1e15;

template <class T>
std::string shortest(T v, int maxDigits, T (*readBack)(const char*, char**)) {
    if (v == 0) return "0";  // "-0" means nothing on a label
    char buf[48];
    if (std::fabs(static_cast<double>(v)) < kWholeInFull && v == std::trunc(v)) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
        return buf;
    }
    for (int precision = 1; precision <= maxDigits; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        std::string s = dotted(buf);
        if (readBack(s.c_str(), nullptr) == v) return s;
    }
    return dotted(buf);  // nan, which reads back as nothing
}

}  // namespace

std::string formatNumber(float v) { return shortest<float>(v, 9, std::strtof); }
std::string formatNumber(double v) { return shortest<double>(v, 17, std::strtod); }

std::string formatFixed(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(v * scale) / scale;  // std::round: halves away from zero
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    return dotted(buf);
}

}  // namespace ts
