#pragma once
// `tallstack --check-content DIR`: every file the designers write, in one pass. The level
// files of DIR/levels (their faults, then the rules the levels keep, played by the bot), the
// shop catalogue DIR/Shop/catalogue.json with the skin and currency orders against it, and a
// remote configuration (`remoteConfig`, or DIR/remote-config.json when there) with each value
// against its range. One "file:line: fault" line per fault, "file:line: warning: ..." per
// warning, then a count. Returns the exit status: 1 when there is a fault, else 0.
#include <ostream>
#include <string>

int checkContent(const std::string& dir, const std::string& remoteConfig, std::ostream& out);
