/*
 * Creates GL textures and caches them by name, owning each until destruction or replacement.
 * Materials and sprites share one map, so whichever call first loads a name also fixes its wrap
 * mode. A failed load stores the shared white texture under the name, which stops further attempts
 * and warnings, and is why deletions must check for white.
 */
#include "platform/render/TextureLibrary.h"

#include <algorithm>

#include "platform/render/ImageFile.h"

namespace ts {

namespace {

// Half the size by averaging 2 x 2 blocks (edge texels repeat on odd sizes).
Pixels halve(const Pixels& src) {
    Pixels dst;
    dst.width = std::max(src.width / 2, 1);
    dst.height = std::max(src.height / 2, 1);
    dst.channels = src.channels;
    dst.data.resize(static_cast<size_t>(dst.width) * dst.height * dst.channels);
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x) {
            const int x0 = std::min(2 * x, src.width - 1), x1 = std::min(2 * x + 1, src.width - 1);
            const int y0 = std::min(2 * y, src.height - 1), y1 = std::min(2 * y + 1, src.height - 1);
            // Adding 2 before dividing by 4 rounds to nearest: a sum of 7 gives 2, not 1. The
            // clamped coordinates matter once a side has reached 1, where the same row or column
            // is read twice.
            for (int c = 0; c < src.channels; ++c)
                dst.at(x, y)[c] = static_cast<uint8_t>(
                    (src.at(x0, y0)[c] + src.at(x1, y0)[c] + src.at(x0, y1)[c] + src.at(x1, y1)[c] + 2) / 4);
        }
    return dst;
}

}  // namespace

TextureLibrary::TextureLibrary(PathResolver resolve, Warn warn) : resolve_(std::move(resolve)), warn_(std::move(warn)) {
    Pixels w;
    w.width = w.height = 1;
    w.data = {255, 255, 255, 255};
    white_ = upload(w, true, false);
    atlas_ = makeIconAtlas();
    icons_ = upload(atlas_.pixels, false, true);
    // The texels now live in the GL texture, so the CPU copy is dropped; the uv rectangles stay
    // because sprite() looks icons up in them.
    atlas_.pixels = {};
}

TextureLibrary::~TextureLibrary() {
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &icons_);
    // Adopted textures sit in this map too and are deleted here. Entries equal to white are failed
    // names, and that texture has already been deleted above.
    for (auto& [name, tex] : byName_)
        if (tex != white_) glDeleteTextures(1, &tex);
}

GLuint TextureLibrary::upload(const Pixels& p, bool repeat, bool mipmaps) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel image 5 texels wide
    // would be read as 8 bytes a row and come out skewed.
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
            // The chain must reach 1 x 1, or the mipmap filter set below would find the texture
            // incomplete. A 128 x 128 image gets levels 1 to 7, from 64 down to 1.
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
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return t;
}

GLuint TextureLibrary::load(const std::string& name, bool repeat) {
    Pixels p;
    // Patterns are tried first, so they hide a content file of the same name, and they repeat
    // whatever the caller asked for.
    if (makePattern(name, p)) return upload(p, true, true);
    const std::string path = resolve_(name);
    std::string error;
    if (path.empty()) error = "texture '" + name + "' is not a pattern nor a content file";
    else if (loadPng(path, 4, p, error)) return upload(p, repeat, true);
    warn_(error + "; drawn plain");
    return white_;
}

void TextureLibrary::adopt(const std::string& name, GLuint texture) {
    GLuint& slot = byName_[name];
    // A new name starts with slot 0 and has nothing to delete; a replaced texture is freed, so ids
    // handed out earlier for this name become invalid.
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
    if (icon != atlas_.uv.end()) return {icons_, icon->second};
    auto it = byName_.find(name);
    GLuint t = it != byName_.end() ? it->second : (byName_[name] = load(name, false));
    // A failed sprite uses the atlas's white cell instead of the separate white texture, so it can
    // share a batch with the icons.
    if (t == white_) return {icons_, atlas_.white};
    return {t, {0, 0, 1, 1}};
}

}  // namespace ts
