#pragma once
// Places the glyphs of a UTF-8 string: lines split at '\n', each aligned on x = 0 (its left
// edge, middle or right edge by TextAlign), the block centred on y = 0 by cap height so
// digits and capitals sit in the middle of a button. Units are those of `size` (the em).
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/ui/TextLabel.h"

namespace ts {

struct GlyphQuad {
    glm::vec2 lo, hi;      // corners in text space, y up
    glm::vec2 uvLo, uvHi;  // texture corners matching lo and hi
};

struct TextExtent {
    float width = 0, height = 0;
    int lines = 0;
};

// Appends the quads of `text` to `out` (never clears it). Codepoints the atlas lacks show '?'.
TextExtent layoutText(const FontAtlas& font, std::string_view text, float size, TextAlign align,
                      std::vector<GlyphQuad>& out);

// The scale text of extent `ext`, laid out at `size`, takes to sit in `room`: too wide or tall,
// it shrinks to fit rather than spill over the neighbours; a side under one unit does not bound
// it (a rect with no size of its own is a point to centre on, not a box to fit).
float fitScale(const FontAtlas& font, const TextExtent& ext, float size, glm::vec2 room);

// Next codepoint of UTF-8 text at `i` (advanced); malformed bytes read as U+FFFD.
uint32_t nextCodepoint(std::string_view s, size_t& i);

}  // namespace ts
