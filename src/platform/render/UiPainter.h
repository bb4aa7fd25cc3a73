#pragma once
// Turns UI components (Image, Button, Slider, TextLabel on a UiRect) and world-space labels
// into quads for a UiBatcher.
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureLibrary.h"
#include "platform/render/UiBatcher.h"

namespace ts {

class GameObject;
class TextLabel;
class UiRect;

// Maps pixels of the canvas to pixels on screen for a subtree (a pressed button shrinks its
// whole subtree about its centre): screen = canvasPixels * scale + offset.
struct UiPlacement {
    float scale = 1.0f;
    glm::vec2 offset{0.0f};
    glm::vec2 apply(glm::vec2 p) const { return p * scale + offset; }
};

class UiPainter {
public:
    UiPainter(TextureLibrary& textures, const FontAtlas& font) : textures_(textures), font_(font) {}

    // A frame of `screen` pixels begins.
    void beginFrame(glm::vec2 screen) {
        screen_ = screen;
        hidesWorld_ = false;
    }
    // Some plain, fully opaque image painted this frame covers every pixel (a splash, a
    // loading screen): nothing of the world behind it can show, so it need not be drawn.
    bool hidesWorld() const { return hidesWorld_; }

    // Paints the object's own image, slider and label at `pixelsPerUnit`; returns the
    // placement its children inherit.
    UiPlacement paint(UiBatcher& out, const GameObject& go, const UiRect& rect, const UiPlacement& at,
                      float pixelsPerUnit);
    // A label without a UiRect: laid in its object's XY plane, read from -Z, 1 m per 100 units.
    void worldLabel(UiBatcher& out, const TextLabel& label, const glm::mat4& world);

private:
    void label(UiBatcher& out, const TextLabel& t, glm::vec2 lo, glm::vec2 hi, float pixelsPerUnit, glm::vec4 tint);
    bool coversScreen(const UiShape& s) const;

    TextureLibrary& textures_;
    const FontAtlas& font_;
    std::vector<GlyphQuad> glyphs_;  // scratch, keeps its capacity
    glm::vec2 screen_{0.0f};
    bool hidesWorld_ = false;
};

}  // namespace ts
