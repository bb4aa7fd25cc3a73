#pragma once
// The server's log: one line per message on stderr, with the UTC time, from any thread.
// Callers pass client text through escapedText (platform/OutsideText.h) first.
#include <string>

namespace live {

void logLine(const std::string& text);

}  // namespace live
