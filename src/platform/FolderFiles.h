#pragma once
// The files of a folder, for the game that may not touch the file system itself (their
// contents come through readWholeFile, platform/WholeFile.h).
#include <optional>
#include <string>
#include <vector>

namespace ts {

// The names (without the folder) of the regular files in `dir` that end in `extension`,
// sorted; nothing, with `error` set to the system's reason, when the folder cannot be read.
std::optional<std::vector<std::string>> listFolder(const std::string& dir, const std::string& extension,
                                                   std::string& error);

}  // namespace ts
