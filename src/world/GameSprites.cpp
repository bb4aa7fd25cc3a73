#include "world/GameSprites.h"

#include <algorithm>
#include <cstddef>
#include <glm/glm.hpp>
#include <iterator>

#include "platform/render/ShapeDistance.h"
#include "platform/render/TexturePatterns.h"

namespace {

using glm::vec2;
using glm::vec3;

// The stage marks, in the palette of the run screens. The stage number is the indicator's own
// label, drawn over the mark.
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

// A shop button: a rounded square with a rim, both shaded from top to bottom.
struct Face {
    float rim;
    glm::vec4 rimTop, rimBottom, fillTop, fillBottom;
};

glm::vec4 face(vec2 p, const Face& f) {
    const float d = ts::sdBox(p - vec2(0.5f), vec2(0.5f), 0.23f);
    if (d > 0.0f) return glm::vec4(0.0f);
    return d > -f.rim ? glm::mix(f.rimBottom, f.rimTop, p.y) : glm::mix(f.fillBottom, f.fillTop, p.y);
}

// The chosen entry's: a gold rim round a lit blue; every other entry's: dark navy, a thin rim.
glm::vec4 shopFaceSelected(vec2 p) {
    return face(p, {0.07f, {1.0f, 0.92f, 0.32f, 1.0f}, {1.0f, 0.8f, 0.19f, 1.0f}, {0.31f, 0.38f, 0.56f, 1.0f},
                    {0.21f, 0.28f, 0.46f, 1.0f}});
}
glm::vec4 shopFaceDefault(vec2 p) {
    const glm::vec4 rim{0.3f, 0.37f, 0.55f, 1.0f}, fill{0.16f, 0.2f, 0.32f, 1.0f};
    return face(p, {0.04f, rim, rim, fill, fill});
}

const ts::TexturePattern kSprites[] = {
    {kStageAheadMark, stageAhead, ts::drawSprite},     {kStageCurrentMark, stageCurrent, ts::drawSprite},
    {kStageDoneMark, stageDone, ts::drawSprite},       {kShopFaceSelected, shopFaceSelected, ts::drawSprite},
    {kShopFaceDefault, shopFaceDefault, ts::drawSprite},
};

}  // namespace

void registerGameSprites() { ts::registerPatterns(kSprites, std::size(kSprites)); }
