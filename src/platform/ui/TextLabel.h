#pragma once
// Text on the UI canvas, or in the world when its object has no UiRect.
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"

namespace ts {

enum class TextAlign : uint8_t { Left, Center, Right };

class TextLabel final : public Component {
public:
    std::string text;
    float fontSize = 64.0f;      // canvas units (world labels: units per world metre x 100)
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::Center;
    bool bold = true;
    bool outline = false;
};

}  // namespace ts
