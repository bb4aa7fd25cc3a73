#pragma once
// `tallstack --validate-levels DIR`: checks every level file of DIR and prints one
// "file:line: fault" line per fault. Returns the exit status: 0 when all are good, else 1.
#include <ostream>
#include <string>

int validateLevels(const std::string& dir, std::ostream& out);
