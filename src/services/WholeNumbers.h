#pragma once
// Lists of whole numbers in one text, as the design parameters hold them ("200,550,1000"):
// pieces between commas, each decimal digits with an optional sign and blanks around.
// A list is taken whole or not at all: one bad piece would shift every later value
// onto the wrong upgrade level or skin.
#include <cstdint>
#include <string>
#include <vector>

// The numbers of `text`, each within [lo, hi]. False at the first piece that is not one,
// with `out` empty and `fault` naming the piece: piece 2 "8x" is not a whole number.
bool parseWholeNumbers(const std::string& text, int64_t lo, int64_t hi, std::vector<int64_t>& out,
                       std::string& fault);

// The list `text` stored under `key`, or else the list `fallback`, with one warning that
// names the key and the bad piece.
std::vector<int64_t> wholeNumbersOr(const std::string& key, const std::string& text, const std::string& fallback,
                                    int64_t lo, int64_t hi);
