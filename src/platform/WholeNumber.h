#pragma once
// The one reading of a whole number in outside text (command words, list pieces): an
// optional sign and decimal digits, nothing else, not even blanks. A number too long for
// any range of the game reads as +-10^15, so a caller's range check names it instead of
// a wrapped value slipping through.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ts {

inline constexpr int64_t kWholeNumberLimit = 1'000'000'000'000'000;

std::optional<int64_t> parseWholeNumber(std::string_view text);

}  // namespace ts
