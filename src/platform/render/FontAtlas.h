#pragma once
// A baked distance-field font: one grey image plus glyph metrics, made by tools/bake_font
// from the TTF (only the glyphs the game shows). Metrics are atlas pixels at the baked em.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Pixels.h"

namespace ts {

// The UI's font, a content file: the renderer draws with it and the automation measures with it.
inline constexpr const char* kUiFontMetrics = "fonts/ui-bold.json";

struct Glyph {
    float x = 0, y = 0, w = 0, h = 0;   // rect in the image, rows counted from the top
    float xoff = 0, yoff = 0;           // rect top-left from the pen, y down
    float advance = 0;
};

class FontAtlas {
public:
    // Reads the metrics file and the image it names (beside it). On failure, `error` names
    // the file and the fault and the atlas stays empty.
    bool load(const std::string& metricsPath, std::string& error);
    // From parts already in memory (tests, and the loader itself).
    bool parse(const std::string& metricsJson, Pixels image, std::string& error);

    bool loaded() const { return !image_.empty(); }
    const Glyph* glyph(uint32_t codepoint) const;  // nullptr when not baked
    const Pixels& image() const { return image_; }
    float em() const { return em_; }
    float lineHeight() const { return lineHeight_; }
    float capHeight() const { return capHeight_; }
    float spread() const { return spread_; }  // pixels of distance from edge to 0 or 1

private:
    Pixels image_;
    std::vector<int> ascii_ = std::vector<int>(128, -1);
    std::vector<std::pair<uint32_t, int>> others_;  // sorted by codepoint
    std::vector<Glyph> glyphs_;
    float em_ = 1, lineHeight_ = 1, capHeight_ = 0.7f, spread_ = 1;
};

}  // namespace ts
