/*
 * Draws textures on the CPU from small shading functions. Patterns are looked up by name across
 * two tables, the engine's and then the registered one, and each row pairs a shade function with
 * the routine that samples it. Icons are shapes built from signed distances and packed into one
 * atlas: the layout step fixes each cell and its uv rectangle, then the drawing step fills one
 * icon per call. Both steps walk the same icon table in the same order, which keeps names and
 * pictures matched.
 */
#include "platform/render/TexturePatterns.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/ShapeDistance.h"

namespace ts {

using glm::vec2;
using glm::vec3;

void drawTile(Pixels& p, glm::vec4 (*shade)(vec2)) {
    constexpr int kSize = 64;
    p.width = p.height = kSize;
    p.channels = 4;
    p.data.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampling at pixel centres keeps the pattern symmetric: x runs from 0.5/64 to
            // 63.5/64, never touching 0 or 1. Clamping first keeps the byte conversion below in
            // range.
            const glm::vec4 c = glm::clamp(shade({(x + 0.5f) / kSize, (y + 0.5f) / kSize}), 0.0f, 1.0f);
            uint8_t* px = p.at(x, y);
            for (int i = 0; i < 4; ++i) px[i] = static_cast<uint8_t>(c[i] * 255.0f + 0.5f);
        }
}

void drawSprite(Pixels& out, glm::vec4 (*shade)(vec2)) {
    constexpr int kSize = 128;
    constexpr int kSamples = 4;  // per axis, for smooth edges
    out.width = out.height = kSize;
    out.channels = 4;
    out.data.resize(static_cast<size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const vec2 p{(x + (sx + 0.5f) / kSamples) / kSize, (y + (sy + 0.5f) / kSamples) / kSize};
                    const glm::vec4 c = shade(p);
                    // Colour is weighted by alpha, so clear samples add none. With 8 opaque red
                    // samples and 8 clear ones, the sums average to red 0.5 and alpha 0.5, and the
                    // division below restores full red at half alpha.
                    sum += glm::vec4(vec3(c) * c.a, c.a);
                }
            sum /= static_cast<float>(kSamples * kSamples);
            // A fully clear pixel has no colour to recover, and the test avoids dividing by zero.
            const vec3 rgb = sum.a > 0.0f ? vec3(sum) / sum.a : vec3(0.0f);
            uint8_t* px = out.at(x, y);
            for (int i = 0; i < 3; ++i) px[i] = static_cast<uint8_t>(std::lround(std::clamp(rgb[i], 0.0f, 1.0f) * 255.0f));
            px[3] = static_cast<uint8_t>(std::lround(std::clamp(sum.a, 0.0f, 1.0f) * 255.0f));
        }
}

namespace {

// The shape is solved in a space with its tip at the origin and its notch at (0, 1). The shift and
// the 1.25 scale lead there, and each return divides by 1.25 to give a distance in the caller's
// units. Taking the absolute x lets one half serve for both.
float sdHeart(vec2 p) {
    p.y += 0.5f;
    p *= 1.25f;
    p.x = std::abs(p.x);
    // Beyond the line x + y = 1 the nearest outline is the lobe's arc, a circle about (0.25,
    // 0.75).
    if (p.y + p.x > 1.0f) return (glm::length(p - vec2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4.0f) / 1.25f;
    // Below that line the nearest point is either the notch (a) or the straight side y = x (b),
    // both as squared distances. The sign is positive to the right of that side, which is outside.
    const float a = glm::dot(p - vec2(0.0f, 1.0f), p - vec2(0.0f, 1.0f));
    const float m = 0.5f * std::max(p.x + p.y, 0.0f);
    const float b = glm::dot(p - vec2(m), p - vec2(m));
    return std::sqrt(std::min(a, b)) * (p.x - p.y > 0 ? 1.0f : -1.0f) / 1.25f;
}

// Coverage of a shape from its distance, one pixel of smoothing (cell is 2 units over n pixels).
float cover(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

struct Icon {
    const char* name;
    glm::vec4 (*shade)(vec2 p, float pixel);  // p: cell position -1..1
};

glm::vec4 white(float a) { return {1, 1, 1, a}; }

// A row's position decides its atlas cell. Shapes combine by distance: min joins two, max with a
// negated one cuts it out, subtracting a constant grows and rounds, and abs(d) - w leaves a band
// of half-width w, so "ring" covers radii 0.6 to 0.9. Shapes must stay within -1..1, as little of
// the cell lies beyond.
const Icon kIcons[] = {
    {"circle", [](vec2 p, float px) { return white(cover(sdCircle(p, 0.9f), px)); }},
    {"ring", [](vec2 p, float px) { return white(cover(std::abs(sdCircle(p, 0.75f)) - 0.15f, px)); }},
    {"star", [](vec2 p, float px) { return white(cover(sdStar(p - vec2(0, -0.06f), 0.95f, 0.45f) - 0.04f, px)); }},
    {"coin",
     [](vec2 p, float px) {
         const float d = sdCircle(p, 0.9f);
         const vec3 rim(0.93f, 0.62f, 0.13f), face(1.0f, 0.80f, 0.25f), shine(1.0f, 0.93f, 0.6f);
         // Layers are painted in order, face over rim, then a groove and a highlight. They change
         // colour alone; alpha comes from the outer circle, so inner edges stay opaque.
         vec3 c = glm::mix(rim, face, cover(sdCircle(p, 0.68f), px));
         c = glm::mix(c, rim, cover(std::abs(sdCircle(p, 0.5f)) - 0.05f, px) * 0.6f);
         c = glm::mix(c, shine, cover(sdCircle(p - vec2(-0.3f, 0.35f), 0.14f), px) * 0.8f);
         return glm::vec4(c, cover(d, px));
     }},
    {"play",
     [](vec2 p, float px) { return white(cover(sdTriangle(p, {-0.5f, -0.75f}, {0.8f, 0.0f}, {-0.5f, 0.75f}) - 0.08f, px)); }},
    {"check",
     [](vec2 p, float px) {
         // Both strokes end at (-0.2, -0.5) with the same radius, which gives the elbow a round
         // joint without a gap.
         return white(cover(std::min(sdSegment(p, {-0.7f, 0.0f}, {-0.2f, -0.5f}, 0.16f),
                                     sdSegment(p, {-0.2f, -0.5f}, {0.72f, 0.55f}, 0.16f)), px));
     }},
    {"cross",
     [](vec2 p, float px) {
         return white(cover(std::min(sdSegment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.15f),
                                     sdSegment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.15f)), px));
     }},
    {"plus",
     [](vec2 p, float px) {
         return white(cover(std::min(sdBox(p, {0.7f, 0.16f}, 0.08f), sdBox(p, {0.16f, 0.7f}, 0.08f)), px));
     }},
    {"lock",
     [](vec2 p, float px) {
         const float body = sdBox(p - vec2(0, -0.3f), {0.62f, 0.5f}, 0.12f);
         // The max with 0.2 - p.y discards the ring below y = 0.2, the top of the body (-0.3 +
         // 0.5), leaving an arch that stands on it.
         const float shackle = std::max(std::abs(sdCircle(p - vec2(0, 0.2f), 0.36f)) - 0.11f, 0.2f - p.y);
         const float keyhole = sdCircle(p - vec2(0, -0.25f), 0.12f);
         return white(cover(std::max(std::min(body, shackle), -keyhole), px));
     }},
    {"heart", [](vec2 p, float px) { return white(cover(sdHeart(p * 1.05f), px)); }},
    {"arrow",
     [](vec2 p, float px) {
         return white(cover(std::min(sdBox(p - vec2(-0.25f, 0), {0.45f, 0.17f}, 0.05f),
                                     sdTriangle(p, {0.1f, -0.62f}, {0.85f, 0.0f}, {0.1f, 0.62f}) - 0.04f), px));
     }},
    {"video",
     [](vec2 p, float px) {
         const float body = sdBox(p - vec2(-0.15f, 0), {0.6f, 0.48f}, 0.14f);
         const float lens = sdTriangle(p, {0.4f, 0.0f}, {0.88f, 0.38f}, {0.88f, -0.38f}) - 0.04f;
         const float play = sdTriangle(p, {-0.35f, -0.22f}, {0.05f, 0.0f}, {-0.35f, 0.22f});
         return white(cover(std::max(std::min(body, lens), -play), px));
     }},
    {"gear",
     [](vec2 p, float px) {
         const float a = std::atan2(p.y, p.x);
         // The cosine peaks eight times a turn, giving eight teeth. Multiplying by 3 and clamping
         // flattens the peaks and valleys, so the radius mostly sits at 0.80 or 0.52 with short
         // slopes between.
         const float teeth = 0.66f + 0.14f * std::clamp(std::cos(a * 8.0f) * 3.0f, -1.0f, 1.0f);
         return white(cover(std::max(glm::length(p) - teeth, -sdCircle(p, 0.28f)), px));
     }},
};

// The engine's own patterns: the material tiles.
const TexturePattern kPatterns[] = {
    {"belt",
     [](vec2 t) {
         // Chevron ridges across the belt, so either scroll direction reads as motion.
         const float v = std::fmod(t.y + std::abs(t.x - 0.5f) * 0.35f, 0.25f) / 0.25f;
         // The ridge is 0 around the middle of each period and rises to 1 towards its ends: v =
         // 0.5 gives -1.6, clamped to 0, while v = 0 gives 1.4, clamped to 1. The period of 0.25
         // fits four times into the tile, so it repeats without a seam vertically.
         const float ridge = std::clamp(std::abs(v - 0.5f) * 6.0f - 1.6f, 0.0f, 1.0f);
         const float edge = std::abs(t.x - 0.5f) > 0.45f ? 0.75f : 1.0f;
         return glm::vec4(glm::vec3(glm::mix(0.55f, 1.0f, ridge) * edge), 1.0f);
     },
     drawTile},
    {"checker",
     [](vec2 t) {
         const bool odd = (t.x < 0.5f) != (t.y < 0.5f);
         return odd ? glm::vec4(0.12f, 0.12f, 0.14f, 1) : glm::vec4(1.0f);
     },
     drawTile},
    {"grid",
     [](vec2 t) {
         const vec2 e = glm::min(t, 1.0f - t);
         // Brightness ramps from the line colour at 0.015 from the border to full at about 0.032.
         // Neighbouring tiles each draw half of the line.
         const float line = std::clamp((std::min(e.x, e.y) - 0.015f) * 60.0f, 0.0f, 1.0f);
         return glm::vec4(glm::vec3(glm::mix(0.86f, 1.0f, line)), 1.0f);
     },
     drawTile},
    {"stripes",
     [](vec2 t) {
         // The diagonal period of 0.5 divides the tile evenly, so stripes continue across repeated
         // edges.
         const float s = std::fmod(t.x + t.y, 0.5f) < 0.25f ? 1.0f : 0.0f;
         return glm::mix(glm::vec4(0.12f, 0.12f, 0.14f, 1), glm::vec4(1.0f, 0.82f, 0.15f, 1), s);
     },
     drawTile},
    {"blob",
     [](vec2 t) {
         const float r = glm::length(t - 0.5f) * 2.0f;
         const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
         // This is the smoothstep curve: a = 0.25 gives about 0.16 and 0.5 gives 0.5, so the fade
         // has no visible crease at centre or rim.
         return glm::vec4(1, 1, 1, a * a * (3.0f - 2.0f * a));
     },
     drawTile},
};

constexpr int kIconCell = 96, kIconCols = 4;

// The engine's table, then the game's (registered: a static table of its own, not copied).
struct PatternTable {
    const TexturePattern* rows;
    size_t count;
};
PatternTable gTables[] = {{kPatterns, std::size(kPatterns)}, {nullptr, 0}};

}  // namespace

// The row pointer is kept, so the table must outlive its use. Null rows force the count to 0,
// which empties the slot.
void registerPatterns(const TexturePattern* rows, size_t count) { gTables[1] = {rows, rows ? count : 0}; }

bool makePattern(const std::string& name, Pixels& out) {
    // Engine rows come first, so a registered pattern with an engine name is never reached.
    for (const PatternTable& t : gTables)
        for (size_t i = 0; i < t.count; ++i)
            if (name == t.rows[i].name) {
                t.rows[i].make(out, t.rows[i].shade);
                return true;
            }
    return false;
}

std::vector<std::string> patternNames() {
    std::vector<std::string> names;
    for (const PatternTable& t : gTables)
        for (size_t i = 0; i < t.count; ++i) names.emplace_back(t.rows[i].name);
    return names;
}

IconAtlas iconAtlasLayout() {
    // The extra cell is the white one at index 0. Thirteen icons make 14 cells and, rounded up, 4
    // rows: a 384 x 384 atlas.
    const int cells = static_cast<int>(std::size(kIcons)) + 1;
    const int rows = (cells + kIconCols - 1) / kIconCols;
    IconAtlas atlas;
    Pixels& p = atlas.pixels;
    p.width = kIconCell * kIconCols;
    p.height = kIconCell * rows;
    p.channels = 4;
    p.data.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
    for (int y = 0; y < kIconCell; ++y)
        for (int x = 0; x < kIconCell; ++x) std::fill_n(p.at(x, y), 4, uint8_t{255});
    // Only the middle half of the white cell is used, texels 24 to 72, so filtering and smaller
    // mip levels have white around them.
    atlas.white = {0.25f * kIconCell / p.width, 0.25f * kIconCell / p.height, 0.75f * kIconCell / p.width,
                   0.75f * kIconCell / p.height};
    const float inset = 1.0f;  // keep filtering inside the cell
    int cell = 1;
    for (const Icon& icon : kIcons) {
        const int cx = (cell % kIconCols) * kIconCell, cy = (cell / kIconCols) * kIconCell;
        atlas.uv[icon.name] = glm::vec4((cx + inset) / p.width, (cy + inset) / p.height,
                                        (cx + kIconCell - inset) / p.width, (cy + kIconCell - inset) / p.height);
        ++cell;
    }
    return atlas;
}

bool drawNextIcon(IconAtlas& atlas) {
    if (atlas.drawn >= std::size(kIcons)) return false;
    const Icon& icon = kIcons[atlas.drawn];
    // The increment comes first, so icon 0 lands in cell 1, past the white cell, matching the
    // layout's count.
    const int cell = static_cast<int>(++atlas.drawn);
    const int cx = (cell % kIconCols) * kIconCell, cy = (cell / kIconCols) * kIconCell;
    // The range -1..1 covers 92 of the cell's 96 pixels, leaving a border 2 pixels wide on each
    // side. The position below is scaled by 96/92 to agree with this pixel size.
    const float pixel = 2.0f / (kIconCell - 4);
    for (int y = 0; y < kIconCell; ++y)
        for (int x = 0; x < kIconCell; ++x) {
            const vec2 pos =
                (vec2(x + 0.5f, y + 0.5f) / static_cast<float>(kIconCell) * 2.0f - 1.0f) * (kIconCell / (kIconCell - 4.0f));
            const glm::vec4 c = glm::clamp(icon.shade(pos, pixel), 0.0f, 1.0f);
            uint8_t* px = atlas.pixels.at(cx + x, cy + y);
            for (int k = 0; k < 4; ++k) px[k] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
        }
    return atlas.drawn < std::size(kIcons);
}

IconAtlas makeIconAtlas() {
    IconAtlas atlas = iconAtlasLayout();
    while (drawNextIcon(atlas)) {
    }
    return atlas;
}

}  // namespace ts
