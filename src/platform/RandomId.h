#pragma once
// Identifiers no one can guess or repeat: bytes from the system's random source
// (getrandom on Linux, crypto.getRandomValues in the browser), never the game's seeded
// numbers, which a replay makes again.
#include <cstddef>
#include <string>

namespace ts {

// `bytes` random bytes as 2 * bytes lowercase hex digits; "" when the system has no source.
std::string randomId(std::size_t bytes);

}  // namespace ts
