#pragma once
// Floats as text for stored data: the same digits whatever the user's locale, and read
// back to the very same bits. (Emscripten's libc++ has no floating std::to_chars/from_chars.)
#include <string>
#include <string_view>

namespace ts {

// The fewest digits (at most 9) that read back exactly: "0.1", "-0", "3.4028235e+38",
// "inf", "-inf", "nan".
std::string formatFloat(float v);

// Reads the whole of `text` as formatFloat writes it; false (out untouched) for anything
// else, a value out of float range included.
bool parseFloat(std::string_view text, float& out);

}  // namespace ts
