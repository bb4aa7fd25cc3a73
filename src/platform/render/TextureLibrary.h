#pragma once
// Textures by name: the built-in patterns, PNG files from content/, the UI icon atlas and the
// font. Loaded on first use and kept; a name that cannot be loaded logs once and reads white.
#include <functional>
#include <map>
#include <string>

#include "platform/render/Gl.h"
#include "platform/render/Pixels.h"
#include "platform/render/TexturePatterns.h"

namespace ts {

struct SpriteRef {
    GLuint texture = 0;
    glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1
};

class TextureLibrary {
public:
    using PathResolver = std::function<std::string(const std::string&)>;  // name -> file, "" refused
    using Warn = std::function<void(const std::string&)>;

    TextureLibrary(PathResolver resolve, Warn warn);
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    GLuint white() const { return white_; }
    // A material's texture: "" is white; a pattern name or a content PNG path otherwise.
    GLuint material(const std::string& name);
    // An Image's sprite: a built-in icon (in the shared atlas, so it batches) or a content PNG.
    SpriteRef sprite(const std::string& name);
    GLuint iconAtlas() const { return icons_; }
    glm::vec4 whiteUv() const { return atlas_.white; }

    static GLuint upload(const Pixels& p, bool repeat, bool mipmaps);
    // Takes `texture` (made elsewhere, a portrait) as the sprite and material `name`.
    void adopt(const std::string& name, GLuint texture);

private:
    GLuint load(const std::string& name, bool repeat);

    PathResolver resolve_;
    Warn warn_;
    GLuint white_ = 0, icons_ = 0;
    IconAtlas atlas_;
    std::map<std::string, GLuint> byName_;
};

}  // namespace ts
