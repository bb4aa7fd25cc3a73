#pragma once
// Outside text (remote keys, list pieces, file contents) made safe for a one-line message:
// printable ASCII stays, a backslash, a quote and every other byte are escaped (\n, \t,
// \xNN), and a long text is cut after `maxBytes` with "...". It can neither split a log
// line nor pass for the message around it.
#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t kShownTextBytes = 48;

std::string escapedText(std::string_view text, std::size_t maxBytes = kShownTextBytes);
// The same in double quotes: "ch_lady".
std::string quotedText(std::string_view text, std::size_t maxBytes = kShownTextBytes);
