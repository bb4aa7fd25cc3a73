#pragma once
// The few folder operations the game needs, through POSIX like the file reader beside it
// (WholeFile.h): on the desktop and in the web page's memory file system alike, without
// std::filesystem's code in the page.
#include <string>
#include <vector>

namespace ts {

// Whether `path` is a folder (a link to one counts).
bool isFolder(const std::string& path);

// Makes the folder and whichever of its parents are missing; true when it is a folder then.
bool makeFolders(const std::string& path);

// The names of the files in folder `dir` (links followed; no folders), sorted byte by byte.
// False with `error` saying why when the folder cannot be read: "No such file or directory".
bool listFiles(const std::string& dir, std::vector<std::string>& names, std::string& error);

// `dir` + "/" + `name`, without a second slash when `dir` ends with one.
std::string joinPath(const std::string& dir, const std::string& name);

// The folder the running program's file is in, or "" where that cannot be told.
std::string programFolder();

}  // namespace ts
