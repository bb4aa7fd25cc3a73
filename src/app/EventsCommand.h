#pragma once
// `tallstack --events FILE`: prints the funnel of an analytics file and exits.
#include <string>

// Exit status: 0, or 2 when the file cannot be read. Skipped lines are named on stderr.
int runEventsCommand(const std::string& path);
