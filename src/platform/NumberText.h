#pragma once
// Locale-independent number text: the shortest form that reads back as the same float
// ("3", "1.4", "10250"), with "." as the decimal separator whatever the device's language.
#include <string>

namespace ts {

std::string formatNumber(float v);
std::string formatFixed(double v, int decimals);  // "1.0", rounding half away from zero

}  // namespace ts
