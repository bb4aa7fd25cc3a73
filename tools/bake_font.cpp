// Bakes the UI font into a small distance-field atlas the game loads at start:
//   tallstack_bake_font FONT.ttf OUT_DIR NAME
// writes OUT_DIR/NAME.png (grey) and OUT_DIR/NAME.json (metrics). Only the glyphs the game
// shows are baked, which keeps the web download small; distance fields stay sharp at any size.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/render/ImageFile.h"
#include "platform/render/TextLayout.h"

namespace {

constexpr float kEm = 36.0f;        // pixels per em in the atlas
constexpr int kPadding = 5;         // pixels of field around each glyph
constexpr unsigned char kOnEdge = 128;
// Distances are kept in steps of this: a sixth of a texel (the spread is 5 texels over 128
// levels) moves no edge a reader could see, and the atlas packs to about a quarter fewer bytes.
constexpr int kFieldStep = 4;
constexpr int kAtlasWidth = 512;
// Printable ASCII plus the symbols the screens use (the play and video arrows).
const char* const kExtra = "→▶";

struct Baked {
    uint32_t cp;
    int w = 0, h = 0, xoff = 0, yoff = 0, x = 0, y = 0;
    float advance = 0;
    std::vector<unsigned char> field;
};

// Rounded in double, so the file says 12.53 rather than the float nearest it written out in
// full (12.529999732971191): the reader's floats are the same, the file a third shorter.
double hundredths(float v) { return std::round(static_cast<double>(v) * 100) / 100; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUT_DIR NAME\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo font;
    if (ttf.empty() || !stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        std::fprintf(stderr, "%s: not a readable TrueType font\n", argv[1]);
        return 1;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, kEm);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);

    std::vector<uint32_t> codepoints;
    for (uint32_t c = 32; c < 127; ++c) codepoints.push_back(c);
    const std::string extra = kExtra;
    for (size_t i = 0; i < extra.size();) codepoints.push_back(ts::nextCodepoint(extra, i));

    std::vector<Baked> glyphs;
    for (uint32_t cp : codepoints) {
        if (cp != ' ' && stbtt_FindGlyphIndex(&font, static_cast<int>(cp)) == 0) {
            std::fprintf(stderr, "%s: no glyph for U+%04X, skipped\n", argv[1], cp);
            continue;
        }
        Baked b;
        b.cp = cp;
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&font, static_cast<int>(cp), &adv, &lsb);
        b.advance = adv * scale;
        unsigned char* field = stbtt_GetCodepointSDF(&font, scale, static_cast<int>(cp), kPadding, kOnEdge,
                                                     kOnEdge / static_cast<float>(kPadding), &b.w, &b.h, &b.xoff, &b.yoff);
        if (field) {
            b.field.assign(field, field + b.w * b.h);
            for (unsigned char& v : b.field) v = static_cast<unsigned char>(std::min(255, (v + kFieldStep / 2) / kFieldStep * kFieldStep));
            stbtt_FreeSDF(field, nullptr);
        } else {
            b.w = b.h = 0;
        }
        glyphs.push_back(std::move(b));
    }

    // Shelf packing, tallest first.
    std::vector<Baked*> order;
    for (Baked& b : glyphs) order.push_back(&b);
    std::sort(order.begin(), order.end(), [](const Baked* a, const Baked* b) { return a->h > b->h; });
    int x = 1, y = 1, shelf = 0;
    for (Baked* b : order) {
        if (b->w == 0) continue;
        if (x + b->w + 1 > kAtlasWidth) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        b->x = x;
        b->y = y;
        x += b->w + 1;
        shelf = std::max(shelf, b->h);
    }
    const int height = y + shelf + 1;

    ts::Pixels image;
    image.width = kAtlasWidth;
    image.height = height;
    image.channels = 1;
    image.data.assign(static_cast<size_t>(kAtlasWidth) * height, 0);
    nlohmann::json list = nlohmann::json::array();
    for (const Baked& b : glyphs) {
        // Pixels hold rows bottom-up; glyph rects are given top-down like the file.
        for (int r = 0; r < b.h; ++r)
            for (int c = 0; c < b.w; ++c) *image.at(b.x + c, height - 1 - (b.y + r)) = b.field[r * b.w + c];
        list.push_back({b.cp, b.x, b.y, b.w, b.h, b.xoff, b.yoff, hundredths(b.advance)});
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBox(&font, 'H', &x0, &y0, &x1, &y1);

    const std::string dir = argv[2], name = argv[3];
    nlohmann::json metrics = {
        {"image", name + ".png"},
        {"em", kEm},
        {"lineHeight", hundredths((ascent - descent + gap) * scale)},
        {"capHeight", hundredths(y1 * scale)},
        {"spread", kPadding},
        {"glyphs", list},
    };
    std::string error;
    if (!ts::writePng(dir + "/" + name + ".png", image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::ofstream(dir + "/" + name + ".json") << metrics.dump() << "\n";
    std::printf("%zu glyphs, %dx%d atlas\n", glyphs.size(), kAtlasWidth, height);
    return 0;
}
