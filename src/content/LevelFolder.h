#pragma once
// The level files of a folder, sorted by name, each with its text.
#include <string>
#include <vector>

struct LevelSource {
    std::string path;   // folder + "/" + file name, as messages show it
    std::string stem;   // file name without ".json"
    std::string text;
    std::string error;  // why the file could not be read (its text is empty then)
};

// One level file, read as those of a folder are (its path as given).
LevelSource readLevelFile(const std::string& path);

// False (with `error` set) when the folder cannot be read.
bool readLevelFolder(const std::string& dir, std::vector<LevelSource>& out, std::string& error);
