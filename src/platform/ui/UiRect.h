#pragma once
// Anchored rectangle on the portrait canvas (see Canvas; origin bottom-left).
// Anchors are fractions of the parent rect; the position is the pivot's offset from
// the anchor point, in canvas units.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace ts {

class UiRect final : public Component {
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    // This rect and everything under it at this size, about its pivot: offsets, sizes, corners
    // and text alike, so a group keeps its own layout units whatever size it is shown at.
    float scale = 1.0f;
    // Drawn, and pressed, after every other UI root's subtree (this one and all under it): the
    // wallet over a panel that covers the rest of the screen.
    bool onTop = false;

    // The rect in canvas units, resolved through the UI parents.
    struct Rect {
        float x, y, w, h;
        bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
        glm::vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    };
    Rect canvasRect() const;
    // Canvas units per layout unit of this rect's own sizes and of everything under it: the
    // product of its scale and its UI parents' scales.
    float canvasScale() const;

private:
    struct Layout {
        Rect rect;
        float scale;
    };
    Layout layout() const;
};

}  // namespace ts
