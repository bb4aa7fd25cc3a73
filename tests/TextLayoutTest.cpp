// Font atlas metrics and text placement, on a small hand-made atlas.
#include <gtest/gtest.h>

#include "platform/render/FontAtlas.h"
#include "platform/render/ImageFile.h"
#include "platform/render/TextLayout.h"

using namespace ts;

namespace {

// Every glyph 10 x 20 pixels, advance 12, at em 20: easy sums.
std::string metrics(const std::string& glyphs) {
    // Each glyph row is codepoint, atlas x and y, width, height, left offset, top offset (negative
    // is above the baseline) and advance.
    return R"({"image":"t.png","em":20,"lineHeight":24,"capHeight":14,"spread":4,"glyphs":[)" + glyphs + "]}";
}

// The pixels stay zero because these tests look only at the size: glyph rectangles must fit in it
// and texture coordinates are fractions of it.
Pixels blank(int w, int h) {
    Pixels p;
    p.width = w;
    p.height = h;
    p.channels = 1;
    p.data.assign(static_cast<size_t>(w) * h, 0);
    return p;
}

class TextLayoutFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A, B, '?' and the multiplication sign (215) sit side by side at x = 0, 10, 20 and 30;
        // the space has only an advance. A failure here keeps the test body from running.
        ASSERT_TRUE(font.parse(metrics("[65,0,0,10,20,0,-15,12],[66,10,0,10,20,0,-15,12],[63,20,0,10,20,0,-15,12],"
                                       "[32,0,0,0,0,0,0,6],[215,30,0,10,20,0,-15,12]"),
                               blank(64, 32), error))
            << error;
    }
    FontAtlas font;
    std::vector<GlyphQuad> quads;
};

}  // namespace

TEST_F(TextLayoutFixture, AlignsEachLineOnTheOrigin) {
    struct Case {
        TextAlign align;
        float left, right;
    };
    // Size 20 equals the em, so the scale is 1 and "AB" is two advances, 24 wide: centred it runs
    // from -12 to 12.
    for (const Case& c : {Case{TextAlign::Left, 0, 24}, Case{TextAlign::Center, -12, 12}, Case{TextAlign::Right, -24, 0}}) {
        // layoutText appends, so without this the second case would find four quads.
        quads.clear();
        const TextExtent e = layoutText(font, "AB", 20, c.align, quads);
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_FLOAT_EQ(e.width, 24);
        EXPECT_FLOAT_EQ(quads[0].lo.x, c.left);
        // Adds the advance of 12, not the quad's width of 10: alignment counts the full advance,
        // so the visible edge of B ends 2 short of it.
        EXPECT_FLOAT_EQ(quads[1].lo.x + 12, c.right);
    }
}

TEST_F(TextLayoutFixture, CentresTheBlockOnCapHeightAndScalesWithSize) {
    const TextExtent e = layoutText(font, "A", 40, TextAlign::Center, quads);
    // Baseline at -capHeight/2 (scaled x2): -14; glyph top 15 above it (x2 = 30).
    EXPECT_FLOAT_EQ(quads[0].hi.y, -14 + 30);
    EXPECT_FLOAT_EQ(quads[0].lo.y, -14 + 30 - 40);
    // One line's height is the scaled cap height, 14 x 2, and not the line height, which would
    // give 48.
    EXPECT_FLOAT_EQ(e.height, 28);
    EXPECT_EQ(e.lines, 1);
}

TEST_F(TextLayoutFixture, SplitsLinesAndAlignsEachOnItsOwn) {
    const TextExtent e = layoutText(font, "AB\nA", 20, TextAlign::Center, quads);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(e.lines, 2);
    // The second line is a single advance of 12, so it starts at -6 while the first starts at -12.
    EXPECT_FLOAT_EQ(quads[2].lo.x, -6);
    EXPECT_FLOAT_EQ(quads[0].lo.y - quads[2].lo.y, 24);  // one line height apart
}

TEST_F(TextLayoutFixture, ReadsUtf8AndShowsMissingGlyphsAsQuestionMarks) {
    // C3 97 is the UTF-8 form of codepoint 215; the hex escape ends at Z because Z is no hex
    // digit.
    layoutText(font, "A\xC3\x97Z", 20, TextAlign::Left, quads);  // A x Z, Z not baked
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[1].uvLo.x, 30.0f / 64);  // the multiplication sign
    EXPECT_FLOAT_EQ(quads[2].uvLo.x, 20.0f / 64);  // '?' for Z
    // Texture rows are bottom-up: a glyph at the image top has its top at v = 1.
    EXPECT_FLOAT_EQ(quads[0].uvHi.y, 1.0f);
    EXPECT_FLOAT_EQ(quads[0].uvLo.y, 1.0f - 20.0f / 32);
}

TEST_F(TextLayoutFixture, AppendsWithoutTouchingEarlierQuads) {
    layoutText(font, "A", 20, TextAlign::Left, quads);
    // A copy, since the next call may reallocate the vector and leave a reference dangling.
    const GlyphQuad first = quads[0];
    layoutText(font, "B", 20, TextAlign::Right, quads);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].lo, first.lo);
}

TEST(Utf8, MalformedBytesReadAsReplacementCharacters) {
    struct Case {
        std::string text;
        std::vector<uint32_t> codepoints;
    };
    // In order: a whole three-byte sequence, a lead byte cut off by the end, a stray continuation
    // byte, and a sequence broken by 'x'. The broken one gives a single replacement for its two
    // bytes and keeps the 'x'.
    const Case cases[] = {
        {"a\xE2\x98\x85", {'a', 0x2605}},
        {"\xC3", {0xFFFD}},
        {"\x80x", {0xFFFD, 'x'}},
        {"\xE2\x98x", {0xFFFD, 'x'}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        // nextCodepoint moves i itself, so it has to advance on malformed bytes too or this loop
        // would never end.
        for (size_t i = 0; i < c.text.size();) got.push_back(nextCodepoint(c.text, i));
        EXPECT_EQ(got, c.codepoints) << c.text;
    }
}

TEST(FontAtlas, BadMetricsAreNamedAndLeaveTheAtlasEmpty) {
    struct Case {
        std::string json, fault;
    };
    // The first glyph spans x = 60 to 70 in an atlas 64 wide; the second row stops after three of
    // its eight numbers; the last gives its codepoint as a string.
    const Case cases[] = {
        {metrics("[65,60,0,10,20,0,-15,12]"), "outside"},
        {metrics("[65,0,0]"), "codepoint"},
        {R"({"em":20})", "lineHeight"},
        {"not json", "JSON object"},
        {metrics("[\"A\",0,0,10,20,0,-15,12]"), "codepoint"},
    };
    for (const Case& c : cases) {
        FontAtlas f;
        std::string error;
        EXPECT_FALSE(f.parse(c.json, blank(64, 32), error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        EXPECT_FALSE(f.loaded());
    }
}

TEST(FontAtlas, ShippedUiFontLoadsWithEveryPrintableCharacter) {
    FontAtlas f;
    std::string error;
    ASSERT_TRUE(f.load(TALLSTACK_SOURCE_DIR "/content/fonts/ui-bold.json", error)) << error;
    // 32 to 126 are the printable ASCII characters; 127 is a control code.
    for (uint32_t c = 32; c < 127; ++c) EXPECT_NE(f.glyph(c), nullptr) << c;
    for (uint32_t c : {0x2192u, 0x25B6u}) EXPECT_NE(f.glyph(c), nullptr) << c;  // the arrows the screens show
}

TEST(FontAtlas, MissingFileIsNamed) {
    FontAtlas f;
    std::string error;
    EXPECT_FALSE(f.load("/nonexistent/fonts/ui.json", error));
    EXPECT_NE(error.find("/nonexistent/fonts/ui.json"), std::string::npos);
}
