#pragma once
// Textures drawn in code, so common looks cost no download: surface patterns for materials
// and the built-in UI icons, all packed small.
#include <glm/vec4.hpp>
#include <map>
#include <string>

#include "platform/render/Pixels.h"

namespace ts {

// Material patterns: "belt" (conveyor ridges), "checker" (finish line), "grid" (floor tiles),
// "stripes" (hazard), "blob" (soft round shadow, in alpha); and the stage indicator's marks,
// "stage-ahead", "stage-current", "stage-done", shown as sprites. False for any other name.
bool makePattern(const std::string& name, Pixels& out);

// UI icons in one atlas, white on clear so an Image colour tints them (the coin keeps its
// gold): "circle", "ring", "star", "coin", "play", "check", "cross", "lock", "heart",
// "arrow", "video", "gear", "plus". The atlas also holds a white cell for plain rectangles.
struct IconAtlas {
    Pixels pixels;
    std::map<std::string, glm::vec4> uv;  // name -> (u0, v0, u1, v1)
    glm::vec4 white{0.0f};
};
IconAtlas makeIconAtlas();

}  // namespace ts
