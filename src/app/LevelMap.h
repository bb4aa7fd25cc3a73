#pragma once
// A level seen from above as one picture: its game scene drawn offscreen with the game's own
// models and colours, the track cut into strips that read like lines of text (start top
// left, z to the right, the runner's left upward), with the bot's path, its hand score at a
// few points, the stage ends, the start, the finish and a z ruler drawn over it.
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "bot/LevelRun.h"
#include "platform/render/Pixels.h"

namespace ts {
class Engine;
}

// Draws the engine's current state into `out` (width x height); false with `error` set.
// The desktop build draws offscreen; a build without it has none to give.
using OffscreenPicture = std::function<bool(ts::Engine&, int width, int height, ts::Pixels& out, std::string& error)>;

// Where the track lies in a map: strips of kStripLength units, kPixelsPerUnit each.
class LevelMapLayout {
public:
    static constexpr float kPixelsPerUnit = 20.0f;
    static constexpr float kStripLength = 50.0f;
    static constexpr float kStripHalfWidth = 6.0f;  // across the track, from its middle: the finish ATM fits
    static constexpr float kBehindStart = 2.0f;     // the map begins this far before z 0
    static constexpr float kPastTrack = 10.0f;      // and ends this far after the track: finish line and place
    static constexpr int kGap = 8;                  // pixels between two strips

    explicit LevelMapLayout(float trackLength);

    int strips() const { return strips_; }
    int stripWidth() const;
    int stripHeight() const;
    int width() const { return stripWidth(); }
    int height() const;
    float stripStartZ(int strip) const { return -kBehindStart + kStripLength * static_cast<float>(strip); }
    // The picture's pixel (column, row counted from the bottom as Pixels holds them) of the
    // track point (x, z).
    glm::ivec2 pixelOf(float x, float z) const;

private:
    int strips_ = 1;
};

// Draws level `index` (0-based among the playable files of `levelsDir`, as the bot plays
// them) with `path` over it. False with `error` when the picture cannot be drawn.
bool drawLevelMap(const std::string& levelsDir, int index, const std::string& contentDir,
                  const std::vector<BotPathPoint>& path, const OffscreenPicture& draw, ts::Pixels& out,
                  std::string& error);
