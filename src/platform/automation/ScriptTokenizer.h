#pragma once
// Splits one protocol line into words: whitespace separates them, `#` outside quotes
// starts a comment, double quotes keep spaces (and `#`) inside one word, with \" and
// \\ as escapes there.
#include <string>
#include <vector>

namespace ts {

// False (with `error` set) on an unterminated quote. A blank or comment line gives no words.
bool tokenizeScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace ts
