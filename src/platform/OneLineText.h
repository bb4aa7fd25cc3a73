#pragma once
// Text from outside (a remote key, a settings name, a damaged file) printed in a log line or an
// error message: every control byte escaped, so it stays on its line and cannot forge another.
#include <string>
#include <string_view>

namespace ts {

// Appends the escape of a byte: \n, \r, \t, or \xHH for any other.
void appendByteEscape(std::string& out, unsigned char b);

// `text` with each byte below 0x20 and 0x7f escaped; every other byte stands as it is (so text
// already quoted for the log is not quoted twice).
std::string oneLineText(std::string_view text);

}  // namespace ts
