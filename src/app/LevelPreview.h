#pragma once
// `tallstack --preview-levels DIR OUT`: a map of every level file of DIR seen from above
// (OUT/<file>.png, LevelMap.h), drawn with the path the level bot steered in the bot
// report's own run, and OUT/index.html: one row per file with its map, its bot report row
// and its validator faults; a file with faults gets a row that shows them instead of a map.
// Exit status 0 when every file was good and drawn, else 1 (the page is written either way
// once the folder could be read).
#include <ostream>
#include <string>

#include "app/LevelMap.h"

int previewLevels(const std::string& dir, const std::string& outDir, const std::string& contentDir,
                  const OffscreenPicture& draw, std::ostream& out);
