/*
 * Reads a font's metrics and its one-channel image, then answers glyph lookups by codepoint.
 * load() finds the image through the metrics text and hands both to parse(), which takes the image
 * last, once the numbers and glyphs have passed. Lookups use a 128-entry table for ASCII and a
 * binary search for the rest; both give indexes into one glyph array.
 */
#include "platform/render/FontAtlas.h"

#include <algorithm>

#include "platform/JsonParse.h"
#include "platform/ListSort.h"
#include "platform/WholeFile.h"
#include "platform/render/ImageFile.h"

namespace ts {

namespace {

// Metrics of a few hundred glyphs make some ten kilobytes.
constexpr size_t kMaxMetricsBytes = 1 << 20;

// Checked reads: the web build has no exceptions, so a damaged file must never throw.
bool readNumber(const Json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    out = it->get<float>();
    return true;
}

}  // namespace

bool FontAtlas::load(const std::string& metricsPath, std::string& error) {
    std::string text;
    if (readWholeFile(metricsPath, kMaxMetricsBytes, text, error) != FileRead::Read) {
        error = metricsPath + ": cannot be read (" + error + ")";
        return false;
    }
    Json doc;
    parseJson(text, doc);
    // A document that is not an object gets end() here, and is_object() is tested first below, so
    // the iterator is not followed.
    const auto image = doc.is_object() ? doc.find("image") : doc.end();
    if (!doc.is_object() || image == doc.end() || !image->is_string()) {
        error = metricsPath + ": not font metrics (a JSON object with an \"image\" name expected)";
        return false;
    }
    const std::string imageName = image->get<std::string>();
    // The name is appended to the metrics file's folder as it stands, so a slash or ".." is
    // refused: "ui.png" passes, "../ui.png" does not.
    if (imageName.empty() || imageName.find('/') != std::string::npos || imageName.find("..") != std::string::npos) {
        error = metricsPath + ": \"image\" must name a file beside it";
        return false;
    }
    // The slash stays with the folder: "fonts/ui-bold.json" gives "fonts/", and a path without one
    // gives an empty prefix.
    const size_t slash = metricsPath.find_last_of('/');
    const std::string imagePath = (slash == std::string::npos ? "" : metricsPath.substr(0, slash + 1)) + imageName;
    Pixels pixels;
    if (!loadPng(imagePath, 1, pixels, error)) return false;
    // parse() knows no path, so its error gets the file name here.
    if (!parse(text, std::move(pixels), error)) {
        error = metricsPath + ": " + error;
        return false;
    }
    return true;
}

bool FontAtlas::parse(const std::string& metricsJson, Pixels image, std::string& error) {
    // Dropping the image makes loaded() false, even when some metrics or glyphs were already
    // stored.
    auto fail = [&](std::string why) {
        error = std::move(why);
        image_ = {};
        return false;
    };
    Json j;
    parseJson(metricsJson, j);
    if (!j.is_object()) return fail("not a JSON object");
    if (!readNumber(j, "em", em_) || !readNumber(j, "lineHeight", lineHeight_) ||
        !readNumber(j, "capHeight", capHeight_) || !readNumber(j, "spread", spread_))
        return fail("em, lineHeight, capHeight and spread must be numbers");
    if (em_ <= 0 || lineHeight_ <= 0 || spread_ <= 0) return fail("em, lineHeight and spread must be positive");
    const auto glyphs = j.find("glyphs");
    if (glyphs == j.end() || !glyphs->is_array()) return fail("\"glyphs\" must be a list");
    glyphs_.clear();
    others_.clear();
    std::fill(ascii_.begin(), ascii_.end(), -1);
    for (const auto& g : *glyphs) {
        // The size test comes first, so the loop indexes only a list of exactly eight.
        bool numbers = g.is_array() && g.size() == 8;
        for (size_t i = 0; numbers && i < 8; ++i) numbers = g[i].is_number();
        if (!numbers || !g[0].is_number_unsigned())
            return fail("each glyph is [codepoint, x, y, w, h, xoff, yoff, advance]");
        const auto cp = g[0].get<uint32_t>();
        Glyph glyph{g[1].get<float>(), g[2].get<float>(), g[3].get<float>(), g[4].get<float>(),
                    g[5].get<float>(), g[6].get<float>(), g[7].get<float>()};
        // In an image 256 wide, x 250 with w 10 ends at 260 and is refused, while one ending at
        // 256 just fits.
        if (glyph.x < 0 || glyph.y < 0 || glyph.x + glyph.w > image.width || glyph.y + glyph.h > image.height)
            return fail("glyph " + std::to_string(cp) + " lies outside the image");
        const int index = static_cast<int>(glyphs_.size());
        glyphs_.push_back(glyph);
        // A repeated ASCII codepoint keeps the last glyph listed.
        if (cp < 128)
            ascii_[cp] = index;
        else
            others_.emplace_back(cp, index);
    }
    sortList(others_);
    image_ = std::move(image);
    return true;
}

// The pointer leads into glyphs_, so a later parse() invalidates it.
const Glyph* FontAtlas::glyph(uint32_t cp) const {
    if (cp < 128) return ascii_[cp] < 0 ? nullptr : &glyphs_[ascii_[cp]];
    // Indexes start at 0, so (cp, -1) sorts before any entry of that codepoint and the search
    // lands on its first. A codepoint not in the list lands on a larger one or the end, hence both
    // checks.
    auto it = std::lower_bound(others_.begin(), others_.end(), std::make_pair(cp, -1));
    return it != others_.end() && it->first == cp ? &glyphs_[it->second] : nullptr;
}

}  // namespace ts
