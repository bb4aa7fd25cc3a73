#pragma once
// Folders and the files in them, for the game that may not touch the file system itself (their
// contents come through readWholeFile, platform/WholeFile.h). Through POSIX like that reader on
// the desktop, without std::filesystem's code; in the web page, the content package's folders
// (platform/web/ContentPackage.h).
#include <optional>
#include <string>
#include <vector>

namespace ts {

// The names (without the folder) of the regular files in `dir` (links followed) whose
// extension is `extension` (".json": "a.json" has it, ".json" has none), sorted byte by byte;
// nothing, with `error` set to the system's reason, when the folder cannot be read.
std::optional<std::vector<std::string>> listFolder(const std::string& dir, const std::string& extension,
                                                   std::string& error);

// Whether `name` ends in `extension` from its last dot ("a.json" has ".json"; ".json", whose
// only dot leads it, has none).
bool hasExtension(const std::string& name, const std::string& extension);

// Whether `path` is a folder (a link to one counts).
bool isFolder(const std::string& path);

// Whether there is anything at `path` (a file of any kind, a folder; a link to one counts).
bool pathExists(const std::string& path);

// Makes the folder and whichever of its parents are missing; true when it is a folder then.
bool makeFolders(const std::string& path);

// `dir` + "/" + `name`, without a second slash when `dir` ends with one.
std::string joinPath(const std::string& dir, const std::string& name);

// The folder the running program's file is in, or "" where that cannot be told.
std::string programFolder();

}  // namespace ts
