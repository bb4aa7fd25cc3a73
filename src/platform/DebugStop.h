#pragma once
// Debug builds stop where the game reads through a handle that holds nothing (a destroyed
// object's Ref, a manager's Instance() after quit): the message names the handle, and the
// stop is at the read, not at some later crash. Release builds never call it; they keep
// reading the null as they always have.
#include <string>

namespace ts {

#ifdef NDEBUG
inline constexpr bool kStopOnEmptyHandles = false;
#else
inline constexpr bool kStopOnEmptyHandles = true;
#endif

// Prints "tallstack: debug stop: <what>" on standard error and aborts.
[[noreturn]] void debugStop(const std::string& what);

}  // namespace ts
