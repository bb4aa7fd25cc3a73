/*
 * Turns UTF-8 text into glyph quads and works out how far a laid-out block must shrink to fit a
 * box. Layout decodes one codepoint at a time and appends quads along a pen, shifts each line
 * sideways once its width is known, and finally lifts the whole block to centre it. The fit
 * calculation takes the extent that layout returned and must be given the same size.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace ts {

// Needs i below s.size(). Each call consumes at least one byte, so loops end; a byte that breaks a
// sequence is left to start the next.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0 || b0 >= 0xF8) return 0xFFFD;
    // The mask narrows with the length: E2 82 AC keeps 2 from its first byte, then becomes 0x82
    // and 0x20AC.
    uint32_t cp = b0 & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

float fitScale(const FontAtlas& font, const TextExtent& ext, float size, glm::vec2 room) {
    float k = 1.0f;
    if (room.x > 1.0f && ext.width > room.x) k = room.x / ext.width;
    const float lines = static_cast<float>(std::max(ext.lines, 1)) * font.lineHeight() * size / font.em();
    if (room.y > 1.0f && lines * k > room.y * 1.15f) k = room.y * 1.15f / lines;
    return k;
}

TextExtent layoutText(const FontAtlas& font, std::string_view text, float size, TextAlign align,
                      std::vector<GlyphQuad>& out) {
    TextExtent ext;
    if (!font.loaded() || size <= 0) return ext;
    const float k = size / font.em();
    const float lineStep = font.lineHeight() * k;
    const float iw = 1.0f / font.image().width, ih = 1.0f / font.image().height;
    const Glyph* fallback = font.glyph('?');

    const size_t begin = out.size();
    size_t lineStart = begin;
    float pen = 0.0f, baseline = 0.0f;
    auto endLine = [&] {
        const float shift = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? -pen * 0.5f : -pen;
        for (size_t q = lineStart; q < out.size(); ++q) {
            out[q].lo.x += shift;
            out[q].hi.x += shift;
        }
        ext.width = std::max(ext.width, pen);
        ++ext.lines;
        lineStart = out.size();
        pen = 0.0f;
    };
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = nextCodepoint(text, i);
        if (cp == '\n') {
            endLine();
            baseline -= lineStep;
            continue;
        }
        if (cp == '\t' || cp == '\r') cp = ' ';
        const Glyph* g = font.glyph(cp);
        if (!g) g = fallback;
        if (!g) continue;
        if (g->w > 0 && g->h > 0) {
            GlyphQuad q;
            q.lo = {pen + g->xoff * k, baseline - (g->yoff + g->h) * k};
            q.hi = {pen + (g->xoff + g->w) * k, baseline - g->yoff * k};
            // Image rows count from the top; textures hold them bottom-up.
            q.uvLo = {g->x * iw, 1.0f - (g->y + g->h) * ih};
            q.uvHi = {(g->x + g->w) * iw, 1.0f - g->y * ih};
            out.push_back(q);
        }
        pen += g->advance * k;
    }
    // The last line has no newline to close it, so even empty text counts as one line.
    endLine();
    // Centre on the middle between the first line's cap top and the last line's baseline.
    const float top = font.capHeight() * k, bottom = baseline;
    const float lift = -(top + bottom) * 0.5f;
    for (size_t q = begin; q < out.size(); ++q) {
        out[q].lo.y += lift;
        out[q].hi.y += lift;
    }
    ext.height = top - bottom;
    return ext;
}

}  // namespace ts
