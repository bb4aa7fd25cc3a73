#pragma once
// The money text of every amount on screen: whole numbers below 1000, otherwise one
// decimal with K, M or B, the ".0" dropped. Rounding is half away from zero on the
// exact decimal value; 10^12 and above keep "B" with a larger number.
#include <cstdint>
#include <string>

std::string formatMoney(int64_t cash);
