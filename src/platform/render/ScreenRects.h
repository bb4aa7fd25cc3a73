#pragma once
// Where things are on the screen, in window pixels with the origin at the top-left: UI
// controls and their texts as the renderer lays them out, and world labels projected through
// the main camera. Tools read it (the automation's `object`, `layout` and `tap`); drawing
// does not need it.
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/render/TextLayout.h"

namespace ts {

class GameObject;
class SceneManager;

struct ScreenRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool overlaps(const ScreenRect& r) const { return r.x0 < x1 && x0 < r.x1 && r.y0 < y1 && y0 < r.y1; }
    bool contains(const ScreenRect& r) const { return r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1; }
    glm::vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

// The screen box (window pixels, origin top-left) of the rectangle lo..hi in the XY plane of
// `world`, seen through `viewProj` on a screen of `screen` pixels; none when a corner is
// behind the eye.
std::optional<ScreenRect> projectRect(const glm::mat4& viewProj, const glm::mat4& world, glm::vec2 lo, glm::vec2 hi,
                                      glm::vec2 screen);

enum class ScreenKind : uint8_t { Text, Button, Image };

struct ScreenElement {
    const GameObject* object = nullptr;
    ScreenKind kind = ScreenKind::Image;
    ScreenRect rect;
    bool world = false;   // a world label (drawn under the whole UI)
    bool opaque = false;  // an image solid enough to hide what is drawn before it
};

class ScreenRects {
public:
    // Where the UI font's metrics file is, asked at the first look (texts are measured as
    // they are drawn); without it, texts take their rect's box and world labels are left out.
    explicit ScreenRects(std::function<std::string()> fontMetricsPath) : fontPath_(std::move(fontMetricsPath)) {}

    // Everything visible on a screen of `screen` pixels, bottom-most first: world labels, then
    // the UI in draw order. Faded-out texts and images and texts under an opaque image are left out.
    void collect(const SceneManager& scenes, glm::vec2 screen, std::vector<ScreenElement>& out);
    // The object's own rectangle (its control, or its text when it is only a text), shown or
    // hidden; none when it draws nothing of the kind, or a world label is behind the camera.
    std::optional<ScreenRect> of(const SceneManager& scenes, const GameObject& go, glm::vec2 screen);

private:
    std::optional<ScreenRect> textBox(const GameObject& go, const glm::mat4& viewProj, glm::vec2 screen);

    const FontAtlas& font();

    std::function<std::string()> fontPath_;
    bool fontTried_ = false;
    FontAtlas font_;
    std::vector<GlyphQuad> glyphs_;  // scratch
};

}  // namespace ts
