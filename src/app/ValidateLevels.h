#pragma once
// `tallstack --validate-levels DIR`: checks every level file of DIR and prints one
// "file:line: fault" line per fault. Returns the exit status: 0 when all are good, else 1.
#include <cstddef>
#include <ostream>
#include <string>

int validateLevels(const std::string& dir, std::ostream& out);

// The same lines and summary; returns the number of faults (a folder that cannot be read,
// or holds no level file, is one).
size_t checkLevelFiles(const std::string& dir, std::ostream& out);
