// Draws the three looks of a stage indicator, in the palette of the run screens:
//   tallstack_draw_stage_marks OUT_DIR
// writes OUT_DIR/stage-ahead.png (a stage still to come: a dark disc with a faint rim),
// stage-current.png (the stage being played: a gold disc with a white rim and a glow) and
// stage-done.png (a finished stage: a green disc with a white rim and a tick badge). The
// stage number is the indicator's own label, drawn over the mark.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/render/ImageFile.h"

namespace {

constexpr int kSize = 128;
constexpr int kSamples = 4;  // per axis, for smooth edges

using glm::vec2;
using glm::vec4;

const vec4 kNavy{0.07f, 0.09f, 0.16f, 0.78f};
const vec4 kGold{1.0f, 0.76f, 0.16f, 1.0f};
const vec4 kGreen{0.22f, 0.74f, 0.34f, 1.0f};
const vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Straight-alpha "over".
vec4 over(vec4 top, vec4 under) {
    const float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) return vec4(0.0f);
    const glm::vec3 c = (glm::vec3(top) * top.a + glm::vec3(under) * under.a * (1.0f - top.a)) / a;
    return {c, a};
}

float segmentDistance(vec2 p, vec2 a, vec2 b) {
    const vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// A mark as the colour at each point of the unit square (y up, centre 0.5, 0.5).
using Mark = std::function<vec4(vec2)>;

vec4 disc(vec2 p, float radius, vec4 fill, float rim, vec4 rimColor) {
    const float d = glm::length(p - vec2(0.5f));
    if (d > radius) return vec4(0.0f);
    return d > radius - rim ? rimColor : fill;
}

vec4 ahead(vec2 p) { return disc(p, 0.42f, kNavy, 0.04f, {1.0f, 1.0f, 1.0f, 0.55f}); }

vec4 current(vec2 p) {
    const float d = glm::length(p - vec2(0.5f));
    const float glow = std::clamp((0.5f - d) / 0.08f, 0.0f, 1.0f);
    return over(disc(p, 0.42f, kGold, 0.06f, kWhite), {kGold.r, kGold.g, kGold.b, 0.45f * glow * glow});
}

vec4 done(vec2 p) {
    vec4 c = disc(p, 0.42f, kGreen, 0.05f, kWhite);
    // The tick badge sits on the rim, low on the right, clear of the number.
    const vec2 badge{0.82f, 0.18f};
    const float r = glm::length(p - badge);
    if (r < 0.16f) c = r > 0.13f ? kGreen : kWhite;
    const vec2 a = badge + vec2(-0.065f, 0.0f), b = badge + vec2(-0.02f, -0.045f), e = badge + vec2(0.07f, 0.05f);
    if (std::min(segmentDistance(p, a, b), segmentDistance(p, b, e)) < 0.026f) c = kGreen;
    return c;
}

bool draw(const Mark& mark, const std::string& path) {
    ts::Pixels img;
    img.width = img.height = kSize;
    img.channels = 4;
    img.data.resize(static_cast<size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Averaged in premultiplied form, so edges do not darken.
            vec4 sum(0.0f);
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const vec2 p{(x + (sx + 0.5f) / kSamples) / kSize, (y + (sy + 0.5f) / kSamples) / kSize};
                    const vec4 c = mark(p);
                    sum += vec4(glm::vec3(c) * c.a, c.a);
                }
            sum /= static_cast<float>(kSamples * kSamples);
            const glm::vec3 rgb = sum.a > 0.0f ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
            uint8_t* px = img.at(x, y);
            for (int i = 0; i < 3; ++i) px[i] = static_cast<uint8_t>(std::lround(std::clamp(rgb[i], 0.0f, 1.0f) * 255.0f));
            px[3] = static_cast<uint8_t>(std::lround(std::clamp(sum.a, 0.0f, 1.0f) * 255.0f));
        }
    std::string error;
    if (ts::writePng(path, img, error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = draw(ahead, dir + "/stage-ahead.png") && draw(current, dir + "/stage-current.png") &&
                    draw(done, dir + "/stage-done.png");
    return ok ? 0 : 1;
}
