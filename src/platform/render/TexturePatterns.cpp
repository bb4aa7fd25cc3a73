#include "platform/render/TexturePatterns.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace ts {

namespace {

using glm::vec2;
using glm::vec3;

void fill(Pixels& p, int w, int h, const std::function<glm::vec4(vec2)>& shade) {
    p.width = w;
    p.height = h;
    p.channels = 4;
    p.data.assign(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const glm::vec4 c = glm::clamp(shade({(x + 0.5f) / w, (y + 0.5f) / h}), 0.0f, 1.0f);
            uint8_t* px = p.at(x, y);
            for (int i = 0; i < 4; ++i) px[i] = static_cast<uint8_t>(c[i] * 255.0f + 0.5f);
        }
}

// Signed distances (negative inside) in a cell whose coordinates run -1..1.
float sdCircle(vec2 p, float r) { return glm::length(p) - r; }
float sdBox(vec2 p, vec2 half, float r = 0.0f) {
    const vec2 q = glm::abs(p) - half + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float sdSegment(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
float sdTriangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    // Exact distance to a triangle, sign from the winding.
    const vec2 e0 = b - a, e1 = c - b, e2 = a - c, v0 = p - a, v1 = p - b, v2 = p - c;
    const vec2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
    const vec2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
    const vec2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
    const float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
    const vec2 d = glm::min(glm::min(vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                     vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                            vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * (d.y > 0 ? 1.0f : -1.0f);
}
float sdStar(vec2 p, float r, float inner) {
    // Five points, one straight up: distance to the nearest of the ten edges, sign by angle test.
    float best = 1e9f;
    bool inside = false;
    vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        const float a = glm::half_pi<float>() + glm::pi<float>() * i / 5.0f;
        const float rr = i % 2 == 0 ? r : r * inner;
        pts[i] = {std::cos(a) * rr, std::sin(a) * rr};
    }
    for (int i = 0, j = 9; i < 10; j = i++) {
        best = std::min(best, sdSegment(p, pts[j], pts[i], 0.0f));
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside ? -best : best;
}
// ---- Stage marks ------------------------------------------------------------------------
// The three looks of a stage indicator, in the palette of the run screens. The stage number
// is the indicator's own label, drawn over the mark.

constexpr int kMarkSize = 128;
constexpr int kMarkSamples = 4;  // per axis, for smooth edges

const glm::vec4 kMarkNavy{0.07f, 0.09f, 0.16f, 0.78f};
const glm::vec4 kMarkGold{1.0f, 0.76f, 0.16f, 1.0f};
const glm::vec4 kMarkGreen{0.22f, 0.74f, 0.34f, 1.0f};
const glm::vec4 kMarkWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Straight-alpha "over".
glm::vec4 over(glm::vec4 top, glm::vec4 under) {
    const float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) return glm::vec4(0.0f);
    const vec3 c = (vec3(top) * top.a + vec3(under) * under.a * (1.0f - top.a)) / a;
    return {c, a};
}

glm::vec4 disc(vec2 p, float radius, glm::vec4 fill, float rim, glm::vec4 rimColor) {
    const float d = glm::length(p - vec2(0.5f));
    if (d > radius) return glm::vec4(0.0f);
    return d > radius - rim ? rimColor : fill;
}

// A stage still to come: a dark disc with a faint rim.
glm::vec4 stageAhead(vec2 p) { return disc(p, 0.42f, kMarkNavy, 0.04f, {1.0f, 1.0f, 1.0f, 0.55f}); }

// The stage being played: a gold disc with a white rim and a glow.
glm::vec4 stageCurrent(vec2 p) {
    const float d = glm::length(p - vec2(0.5f));
    const float glow = std::clamp((0.5f - d) / 0.08f, 0.0f, 1.0f);
    return over(disc(p, 0.42f, kMarkGold, 0.06f, kMarkWhite), {kMarkGold.r, kMarkGold.g, kMarkGold.b, 0.45f * glow * glow});
}

// A finished stage: a green disc with a white rim and a tick badge low on the right, clear of
// the number.
glm::vec4 stageDone(vec2 p) {
    glm::vec4 c = disc(p, 0.42f, kMarkGreen, 0.05f, kMarkWhite);
    const vec2 badge{0.82f, 0.18f};
    const float r = glm::length(p - badge);
    if (r < 0.16f) c = r > 0.13f ? kMarkGreen : kMarkWhite;
    const vec2 a = badge + vec2(-0.065f, 0.0f), b = badge + vec2(-0.02f, -0.045f), e = badge + vec2(0.07f, 0.05f);
    if (std::min(sdSegment(p, a, b, 0.0f), sdSegment(p, b, e, 0.0f)) < 0.026f) c = kMarkGreen;
    return c;
}

// A mark over the unit square (y up), averaged over samples in premultiplied form so edges
// do not darken.
void fillMark(Pixels& out, glm::vec4 (*mark)(vec2)) {
    out.width = out.height = kMarkSize;
    out.channels = 4;
    out.data.resize(static_cast<size_t>(kMarkSize) * kMarkSize * 4);
    for (int y = 0; y < kMarkSize; ++y)
        for (int x = 0; x < kMarkSize; ++x) {
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < kMarkSamples; ++sy)
                for (int sx = 0; sx < kMarkSamples; ++sx) {
                    const vec2 p{(x + (sx + 0.5f) / kMarkSamples) / kMarkSize, (y + (sy + 0.5f) / kMarkSamples) / kMarkSize};
                    const glm::vec4 c = mark(p);
                    sum += glm::vec4(vec3(c) * c.a, c.a);
                }
            sum /= static_cast<float>(kMarkSamples * kMarkSamples);
            const vec3 rgb = sum.a > 0.0f ? vec3(sum) / sum.a : vec3(0.0f);
            uint8_t* px = out.at(x, y);
            for (int i = 0; i < 3; ++i) px[i] = static_cast<uint8_t>(std::lround(std::clamp(rgb[i], 0.0f, 1.0f) * 255.0f));
            px[3] = static_cast<uint8_t>(std::lround(std::clamp(sum.a, 0.0f, 1.0f) * 255.0f));
        }
}

float sdHeart(vec2 p) {
    p.y += 0.5f;
    p *= 1.25f;
    p.x = std::abs(p.x);
    if (p.y + p.x > 1.0f) return (glm::length(p - vec2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4.0f) / 1.25f;
    const float a = glm::dot(p - vec2(0.0f, 1.0f), p - vec2(0.0f, 1.0f));
    const float m = 0.5f * std::max(p.x + p.y, 0.0f);
    const float b = glm::dot(p - vec2(m), p - vec2(m));
    return std::sqrt(std::min(a, b)) * (p.x - p.y > 0 ? 1.0f : -1.0f) / 1.25f;
}

// Coverage of a shape from its distance, one pixel of smoothing (cell is 2 units over n pixels).
float cover(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

struct Icon {
    const char* name;
    std::function<glm::vec4(vec2, float)> shade;  // cell position -1..1, pixel size
};

glm::vec4 white(float a) { return {1, 1, 1, a}; }

std::vector<Icon> icons() {
    return {
        {"circle", [](vec2 p, float px) { return white(cover(sdCircle(p, 0.9f), px)); }},
        {"ring", [](vec2 p, float px) { return white(cover(std::abs(sdCircle(p, 0.75f)) - 0.15f, px)); }},
        {"star", [](vec2 p, float px) { return white(cover(sdStar(p - vec2(0, -0.06f), 0.95f, 0.45f) - 0.04f, px)); }},
        {"coin",
         [](vec2 p, float px) {
             const float d = sdCircle(p, 0.9f);
             const vec3 rim(0.93f, 0.62f, 0.13f), face(1.0f, 0.80f, 0.25f), shine(1.0f, 0.93f, 0.6f);
             vec3 c = glm::mix(rim, face, cover(sdCircle(p, 0.68f), px));
             c = glm::mix(c, rim, cover(std::abs(sdCircle(p, 0.5f)) - 0.05f, px) * 0.6f);
             c = glm::mix(c, shine, cover(sdCircle(p - vec2(-0.3f, 0.35f), 0.14f), px) * 0.8f);
             return glm::vec4(c, cover(d, px));
         }},
        {"play",
         [](vec2 p, float px) { return white(cover(sdTriangle(p, {-0.5f, -0.75f}, {0.8f, 0.0f}, {-0.5f, 0.75f}) - 0.08f, px)); }},
        {"check",
         [](vec2 p, float px) {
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
             const float teeth = 0.66f + 0.14f * std::clamp(std::cos(a * 8.0f) * 3.0f, -1.0f, 1.0f);
             return white(cover(std::max(glm::length(p) - teeth, -sdCircle(p, 0.28f)), px));
         }},
    };
}

}  // namespace

bool makePattern(const std::string& name, Pixels& out) {
    if (name == "belt") {
        fill(out, 64, 64, [](vec2 t) {
            // Chevron ridges across the belt, so either scroll direction reads as motion.
            const float v = std::fmod(t.y + std::abs(t.x - 0.5f) * 0.35f, 0.25f) / 0.25f;
            const float ridge = std::clamp(std::abs(v - 0.5f) * 6.0f - 1.6f, 0.0f, 1.0f);
            const float edge = std::abs(t.x - 0.5f) > 0.45f ? 0.75f : 1.0f;
            return glm::vec4(glm::vec3(glm::mix(0.55f, 1.0f, ridge) * edge), 1.0f);
        });
        return true;
    }
    if (name == "checker") {
        fill(out, 64, 64, [](vec2 t) {
            const bool odd = (t.x < 0.5f) != (t.y < 0.5f);
            return odd ? glm::vec4(0.12f, 0.12f, 0.14f, 1) : glm::vec4(1.0f);
        });
        return true;
    }
    if (name == "grid") {
        fill(out, 64, 64, [](vec2 t) {
            const vec2 e = glm::min(t, 1.0f - t);
            const float line = std::clamp((std::min(e.x, e.y) - 0.015f) * 60.0f, 0.0f, 1.0f);
            return glm::vec4(glm::vec3(glm::mix(0.86f, 1.0f, line)), 1.0f);
        });
        return true;
    }
    if (name == "stripes") {
        fill(out, 64, 64, [](vec2 t) {
            const float s = std::fmod(t.x + t.y, 0.5f) < 0.25f ? 1.0f : 0.0f;
            return glm::mix(glm::vec4(0.12f, 0.12f, 0.14f, 1), glm::vec4(1.0f, 0.82f, 0.15f, 1), s);
        });
        return true;
    }
    const std::pair<const char*, glm::vec4 (*)(vec2)> marks[] = {
        {"stage-ahead", stageAhead}, {"stage-current", stageCurrent}, {"stage-done", stageDone}};
    for (const auto& [mark, draw] : marks)
        if (name == mark) {
            fillMark(out, draw);
            return true;
        }
    if (name == "blob") {
        fill(out, 64, 64, [](vec2 t) {
            const float r = glm::length(t - 0.5f) * 2.0f;
            const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            return glm::vec4(1, 1, 1, a * a * (3.0f - 2.0f * a));
        });
        return true;
    }
    return false;
}

IconAtlas makeIconAtlas() {
    constexpr int kCell = 96, kCols = 4;
    const std::vector<Icon> list = icons();
    const int cells = static_cast<int>(list.size()) + 1;
    const int rows = (cells + kCols - 1) / kCols;
    IconAtlas atlas;
    Pixels& p = atlas.pixels;
    p.width = kCell * kCols;
    p.height = kCell * rows;
    p.channels = 4;
    p.data.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
    const float inset = 1.0f;  // keep filtering inside the cell
    auto cellUv = [&](int i) {
        const int cx = (i % kCols) * kCell, cy = (i / kCols) * kCell;
        return glm::vec4((cx + inset) / p.width, (cy + inset) / p.height, (cx + kCell - inset) / p.width,
                         (cy + kCell - inset) / p.height);
    };
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) std::fill_n(p.at(x, y), 4, uint8_t{255});
    atlas.white = {0.25f * kCell / p.width, 0.25f * kCell / p.height, 0.75f * kCell / p.width, 0.75f * kCell / p.height};
    const float pixel = 2.0f / (kCell - 4);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const int cell = i + 1, cx = (cell % kCols) * kCell, cy = (cell / kCols) * kCell;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const vec2 pos = (vec2(x + 0.5f, y + 0.5f) / static_cast<float>(kCell) * 2.0f - 1.0f) * (kCell / (kCell - 4.0f));
                const glm::vec4 c = glm::clamp(list[i].shade(pos, pixel), 0.0f, 1.0f);
                uint8_t* px = p.at(cx + x, cy + y);
                for (int k = 0; k < 4; ++k) px[k] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
            }
        atlas.uv[list[i].name] = cellUv(cell);
    }
    return atlas;
}

}  // namespace ts
