/*
 * Creates GL textures on demand and caches them by name, trying each name as a pattern first and
 * then as a file. The icons share one atlas texture, whose pixels stay in memory until the last
 * icon is drawn and are then uploaded and dropped. Names that fail are cached as the shared white
 * texture, which is why lookups and clean-up compare against it. All of it, the destructor
 * included, needs the GL context current.
 */
#include "platform/render/TextureLibrary.h"

#include <algorithm>

#include "platform/render/ImageFile.h"

namespace ts {

namespace {

// Half the size by averaging 2 x 2 blocks (edge texels repeat on odd sizes). Row by row
// through plain pointers: every mipmap chain at start runs through here.
Pixels halve(const Pixels& src) {
    Pixels dst;
    // Each side stops at 1 while the other goes on halving, so 4 x 1 becomes 2 x 1 and then 1 x 1.
    dst.width = std::max(src.width / 2, 1);
    dst.height = std::max(src.height / 2, 1);
    dst.channels = src.channels;
    const int n = src.channels;
    const size_t srcRow = static_cast<size_t>(src.width) * n;
    dst.data.resize(static_cast<size_t>(dst.width) * dst.height * n);
    uint8_t* out = dst.data.data();
    // 2 * i is always inside the source; its pair repeats the edge where the source is one wide.
    const auto pair = [](int i, int size) { return 2 * i + 1 < size ? 2 * i + 1 : size - 1; };
    for (int y = 0; y < dst.height; ++y) {
        const uint8_t* r0 = src.data.data() + static_cast<size_t>(2 * y) * srcRow;
        const uint8_t* r1 = src.data.data() + static_cast<size_t>(pair(y, src.height)) * srcRow;
        for (int x = 0; x < dst.width; ++x) {
            const int a = 2 * x * n, b = pair(x, src.width) * n;
            // The + 2 rounds to nearest: 10, 10, 11 and 11 sum to 42, and 44 / 4 gives 11.
            for (int c = 0; c < n; ++c)
                *out++ = static_cast<uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
        }
    }
    return dst;
}

}  // namespace

TextureLibrary::TextureLibrary(PathResolver resolve, Warn warn) : resolve_(std::move(resolve)), warn_(std::move(warn)) {
    Pixels w;
    w.width = w.height = 1;
    w.data = {255, 255, 255, 255};
    white_ = upload(w, true, false);
    atlas_ = iconAtlasLayout();
    // The icon cells are still clear here, but the white cell is filled, so plain rectangles can
    // draw at once.
    icons_ = upload(atlas_.pixels, false, true);
    uploads_ = 2;
}

TextureLibrary::~TextureLibrary() {
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &icons_);
    for (auto& [name, tex] : byName_)
        if (tex != white_) glDeleteTextures(1, &tex);
}

GLuint TextureLibrary::upload(const Pixels& p, bool repeat, bool mipmaps) {
    GLuint t = 0;
    glGenTextures(1, &t);
    fillTexture(t, p, repeat, mipmaps);
    return t;
}

// Refills an existing texture under the same GL name, so references already handed out stay valid.
// Leaves the texture bound.
void TextureLibrary::fillTexture(GLuint t, const Pixels& p, bool repeat, bool mipmaps) {
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel row 5 wide would be
    // read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = p.channels == 1 ? GL_R8 : GL_RGBA8;
    const GLenum layout = p.channels == 1 ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), p.width, p.height, 0, layout, GL_UNSIGNED_BYTE,
                 p.data.data());
    if (mipmaps) {
        // Built here rather than by glGenerateMipmap, which costs a software GL more at start than all of this.
        Pixels level = halve(p);
        for (GLint i = 1;; ++i) {
            glTexImage2D(GL_TEXTURE_2D, i, static_cast<GLint>(format), level.width, level.height, 0, layout,
                         GL_UNSIGNED_BYTE, level.data.data());
            // The chain has to reach 1 x 1, or the mipmapped filter set below would find the
            // texture incomplete.
            if (level.width == 1 && level.height == 1) break;
            level = halve(level);
        }
    }
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default minifying filter expects mipmaps, so a texture with a single level must set
        // this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

// True when this call drew an icon, the last one included; false once the pixels are gone. The
// finished atlas is uploaded once, not after each icon.
bool TextureLibrary::drawNextIcon() {
    if (atlas_.pixels.empty()) return false;
    if (!ts::drawNextIcon(atlas_)) {
        fillTexture(icons_, atlas_.pixels, false, true);
        atlas_.pixels = {};
        ++uploads_;
    }
    return true;
}

GLuint TextureLibrary::load(const std::string& name, bool repeat) {
    Pixels p;
    std::string error;
    const bool pattern = makePattern(name, p);
    if (!pattern) {
        const std::string path = resolve_(name);
        if (path.empty()) error = "texture '" + name + "' is not a pattern nor a content file";
        else loadPng(path, 4, p, error);
    }
    if (!error.empty()) {
        warn_(error + "; drawn plain");
        return white_;
    }
    ++uploads_;
    // Patterns are made to tile, so they repeat even when asked for as a sprite.
    return upload(p, pattern || repeat, true);
}

// Takes ownership of the texture and deletes the one it replaces, except the shared white.
void TextureLibrary::adopt(const std::string& name, GLuint texture) {
    GLuint& slot = byName_[name];
    if (slot && slot != white_) glDeleteTextures(1, &slot);
    slot = texture;
}

GLuint TextureLibrary::material(const std::string& name) {
    if (name.empty()) return white_;
    auto it = byName_.find(name);
    if (it != byName_.end()) return it->second;
    return byName_[name] = load(name, true);
}

SpriteRef TextureLibrary::sprite(const std::string& name) {
    if (name.empty()) return {icons_, atlas_.white};
    auto icon = atlas_.uv.find(name);
    if (icon != atlas_.uv.end()) {
        // The first icon asked for finishes all the remaining ones, because the atlas reaches GL
        // only when complete.
        while (drawNextIcon()) {
        }
        return {icons_, icon->second};
    }
    auto it = byName_.find(name);
    GLuint t = it != byName_.end() ? it->second : (byName_[name] = load(name, false));
    // A failed sprite uses the atlas's white cell instead of the separate white texture, so it
    // still batches with the icons.
    if (t == white_) return {icons_, atlas_.white};
    return {t, {0, 0, 1, 1}};
}

}  // namespace ts
