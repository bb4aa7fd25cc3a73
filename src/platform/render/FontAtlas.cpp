#include "platform/render/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/render/ImageFile.h"

namespace ts {

bool FontAtlas::load(const std::string& metricsPath, std::string& error) {
    std::ifstream in(metricsPath, std::ios::binary);
    if (!in) {
        error = metricsPath + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string imageName;
    try {
        imageName = nlohmann::json::parse(text.str()).at("image").get<std::string>();
    } catch (const std::exception& e) {
        error = metricsPath + ": " + e.what();
        return false;
    }
    if (imageName.empty() || imageName.find('/') != std::string::npos || imageName.find("..") != std::string::npos) {
        error = metricsPath + ": \"image\" must name a file beside it";
        return false;
    }
    const size_t slash = metricsPath.find_last_of('/');
    const std::string imagePath = (slash == std::string::npos ? "" : metricsPath.substr(0, slash + 1)) + imageName;
    Pixels image;
    if (!loadPng(imagePath, 1, image, error)) return false;
    if (!parse(text.str(), std::move(image), error)) {
        error = metricsPath + ": " + error;
        return false;
    }
    return true;
}

bool FontAtlas::parse(const std::string& metricsJson, Pixels image, std::string& error) {
    try {
        const nlohmann::json j = nlohmann::json::parse(metricsJson);
        em_ = j.at("em").get<float>();
        lineHeight_ = j.at("lineHeight").get<float>();
        capHeight_ = j.at("capHeight").get<float>();
        spread_ = j.at("spread").get<float>();
        if (em_ <= 0 || lineHeight_ <= 0 || spread_ <= 0) throw std::runtime_error("em, lineHeight and spread must be positive");
        glyphs_.clear();
        others_.clear();
        std::fill(ascii_.begin(), ascii_.end(), -1);
        for (const auto& g : j.at("glyphs")) {
            if (!g.is_array() || g.size() != 8) throw std::runtime_error("each glyph is [codepoint, x, y, w, h, xoff, yoff, advance]");
            const auto cp = g[0].get<uint32_t>();
            Glyph glyph{g[1].get<float>(), g[2].get<float>(), g[3].get<float>(), g[4].get<float>(),
                        g[5].get<float>(), g[6].get<float>(), g[7].get<float>()};
            if (glyph.x < 0 || glyph.y < 0 || glyph.x + glyph.w > image.width || glyph.y + glyph.h > image.height)
                throw std::runtime_error("glyph " + std::to_string(cp) + " lies outside the image");
            const int index = static_cast<int>(glyphs_.size());
            glyphs_.push_back(glyph);
            if (cp < 128) ascii_[cp] = index;
            else others_.emplace_back(cp, index);
        }
        std::sort(others_.begin(), others_.end());
    } catch (const std::exception& e) {
        error = e.what();
        image_ = {};
        return false;
    }
    image_ = std::move(image);
    return true;
}

const Glyph* FontAtlas::glyph(uint32_t cp) const {
    if (cp < 128) return ascii_[cp] < 0 ? nullptr : &glyphs_[ascii_[cp]];
    auto it = std::lower_bound(others_.begin(), others_.end(), std::make_pair(cp, -1));
    return it != others_.end() && it->first == cp ? &glyphs_[it->second] : nullptr;
}

}  // namespace ts
