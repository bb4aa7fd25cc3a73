#pragma once
// Textures drawn in code, so common looks cost no download: surface patterns for materials,
// the game's own patterns and the built-in UI icons, all packed small.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Pixels.h"

namespace ts {

// A pattern by name: `make` draws `shade` (t: 0..1 across the texture, y up) into `out`,
// usually through drawTile or drawSprite.
struct TexturePattern {
    const char* name;
    glm::vec4 (*shade)(glm::vec2 t);
    void (*make)(Pixels& out, glm::vec4 (*shade)(glm::vec2 t));
};
// A material's tile: 64 x 64, one sample a pixel.
void drawTile(Pixels& out, glm::vec4 (*shade)(glm::vec2 t));
// A sprite: 128 x 128, 16 samples a pixel averaged in premultiplied form, so its edges are
// smooth and do not darken.
void drawSprite(Pixels& out, glm::vec4 (*shade)(glm::vec2 t));

// The game's own patterns, found after the engine's: a static table, kept and not copied (a
// later call replaces it). Before the textures are first asked for.
void registerPatterns(const TexturePattern* rows, size_t count);

// The engine's material patterns: "belt" (conveyor ridges), "checker" (finish line), "grid"
// (floor tiles), "stripes" (hazard), "blob" (soft round shadow, in alpha); then the game's.
// False for any other name.
bool makePattern(const std::string& name, Pixels& out);
// Their names, for preparing them ahead.
std::vector<std::string> patternNames();

// UI icons in one atlas, white on clear so an Image colour tints them (the coin keeps its
// gold): "circle", "ring", "star", "coin", "play", "check", "cross", "lock", "heart",
// "arrow", "video", "gear", "plus". The atlas also holds a white cell for plain rectangles.
struct IconAtlas {
    Pixels pixels;
    std::map<std::string, glm::vec4> uv;  // name -> (u0, v0, u1, v1)
    glm::vec4 white{0.0f};
    size_t drawn = 0;  // icons drawn into their cells so far
};
// Every cell placed and the white one filled, the icons' cells still clear: drawing them all
// takes a phone's browser tens of milliseconds, so they come one at a time (drawNextIcon).
IconAtlas iconAtlasLayout();
// Draws the next icon into its cell; true while more are left.
bool drawNextIcon(IconAtlas& atlas);
// The whole atlas at once.
IconAtlas makeIconAtlas();

}  // namespace ts
