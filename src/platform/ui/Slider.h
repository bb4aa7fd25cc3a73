#pragma once
// A bar whose value is clamped to [minValue, maxValue].
#include "platform/Component.h"

namespace ts {

class Slider : public Component {
public:
    float minValue = 0.0f, maxValue = 1.0f;
    float value() const { return value_; }
    void setValue(float v) { value_ = v < minValue ? minValue : (v > maxValue ? maxValue : v); }
    float normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

private:
    float value_ = 0.0f;
};

}  // namespace ts
