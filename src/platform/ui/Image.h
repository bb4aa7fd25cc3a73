#pragma once
// UI image: colour or sprite, rounded corners, alpha, and a fill amount drawn
// horizontally or radially.
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"

namespace ts {

// Horizontal fills from the left edge; Radial sweeps clockwise from twelve o'clock.
enum class FillMethod : uint8_t { None, Horizontal, Radial };

class Image final : public Component {
public:
    glm::vec4 color{1.0f};
    std::string sprite;          // built-in icon (docs/rendering.md) or content-relative PNG; empty = plain colour
    float cornerRadius = 0.0f;   // canvas units
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;     // 0..1
    bool raycastTarget = true;   // takes presses

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
};

}  // namespace ts
