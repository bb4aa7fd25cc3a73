#pragma once
// The game's one way to read files: whole text files, and the files of a folder. Only the
// engine layer knows the file system.
#include <optional>
#include <string>
#include <vector>

namespace ts {

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> readTextFile(const std::string& path);

// The names (without the folder) of the regular files in `dir` that end in `extension`,
// sorted; nothing, with `error` set to the system's reason, when the folder cannot be read.
std::optional<std::vector<std::string>> listFolder(const std::string& dir, const std::string& extension,
                                                   std::string& error);

}  // namespace ts
