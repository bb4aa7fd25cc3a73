#pragma once
// Builds a frame's UI (or world text) quads in painter's order into one vertex stream and
// draws them, breaking a batch only where the sprite texture changes. Rounded corners,
// soft edges and fills are worked out per pixel in the shader from the quad's rect data.
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/RenderStats.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureLibrary.h"
#include "platform/ui/Image.h"

namespace ts {

class PictureHash;

struct UiVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
    glm::vec2 local;   // from the rect centre, pixels
    glm::vec4 rect;    // half size, corner radius, edge softness
    glm::vec4 params;  // mode (0 shape, 1 text), fill method, fill amount / text edge, outline
};

struct UiShape {
    glm::vec2 centre{0.0f}, half{0.0f};   // pixels
    float radius = 0.0f, softness = 1.0f;  // pixels
    glm::vec4 color{1.0f};
    SpriteRef sprite;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
};

class UiBatcher {
public:
    static constexpr size_t kMaxQuads = 16383;  // 16-bit indices

    UiBatcher();
    ~UiBatcher();
    UiBatcher(const UiBatcher&) = delete;
    UiBatcher& operator=(const UiBatcher&) = delete;

    void begin();
    void shape(const UiShape& s);
    // A glyph placed by `toTarget` (text space -> pixels or world). `edge` sets the weight
    // (0.5 is the font's own), `outline` the width of a dark rim in field units (0 = none).
    void glyph(const glm::mat4& toTarget, const GlyphQuad& g, const glm::vec4& color, float edge, float outline);
    bool empty() const { return vertices_.empty(); }
    void addTo(PictureHash& hash) const;
    // Uploads and draws with the UI program bound; sprites on unit 0, the font on unit 1.
    void draw(RenderStats& stats);

private:
    void push(const UiVertex (&v)[4], GLuint texture);

    struct Run {
        GLuint texture;
        uint32_t firstQuad, quads;
    };
    std::vector<UiVertex> vertices_;
    std::vector<Run> runs_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t bufferBytes_ = 0;
    bool overflowed_ = false;
};

}  // namespace ts
