#include "run/StageMarks.h"

#include <algorithm>
#include <cstddef>
#include <glm/glm.hpp>
#include <iterator>

#include "platform/render/ShapeDistance.h"
#include "platform/render/TexturePatterns.h"

namespace {

using glm::vec2;
using glm::vec3;

// In the palette of the run screens. The stage number is the indicator's own label, drawn
// over the mark.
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
    if (std::min(ts::sdSegment(p, a, b, 0.0f), ts::sdSegment(p, b, e, 0.0f)) < 0.026f) c = kMarkGreen;
    return c;
}

const ts::TexturePattern kMarks[] = {
    {kStageAheadMark, stageAhead, ts::drawSprite},
    {kStageCurrentMark, stageCurrent, ts::drawSprite},
    {kStageDoneMark, stageDone, ts::drawSprite},
};

}  // namespace

void registerStageMarks() { ts::registerPatterns(kMarks, std::size(kMarks)); }
