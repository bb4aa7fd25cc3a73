#pragma once
// Locale-independent number text for messages and labels: whole values in full ("200",
// "1000000", "2147483647"), anything else in the shortest form that reads back as the same
// number ("1.4", "0.01"), with "." as the decimal separator whatever the device's language.
// (Stored data has its own exact form: FloatText.h.)
#include <string>

namespace ts {

std::string formatNumber(float v);
std::string formatNumber(double v);
std::string formatFixed(double v, int decimals);  // "1.0", rounding half away from zero

}  // namespace ts
