#pragma once
// A bar whose value is clamped to [minValue, maxValue].
#include <glm/vec4.hpp>

#include "platform/Component.h"

namespace ts {

class Slider final : public Component {
public:
    float minValue = 0.0f, maxValue = 1.0f;
    float value() const { return value_; }
    void setValue(float v) { value_ = v < minValue ? minValue : (v > maxValue ? maxValue : v); }
    // Drawn as a rounded track (the object's Image, or a dark one), a fill up to the value
    // and, when its alpha is above 0, a round handle.
    glm::vec4 fillColor{0.35f, 0.85f, 0.45f, 1.0f};
    glm::vec4 handleColor{1.0f, 1.0f, 1.0f, 0.0f};

    float normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

private:
    float value_ = 0.0f;
};

}  // namespace ts
