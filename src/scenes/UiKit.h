#pragma once
// Small builders for the game's canvas objects and the look they share: rounded
// panels, bold outlined text, and buttons with a pressed look and at least the
// 120 x 120 touch target of a fingertip.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/GameObject.h"
#include "platform/StringArg.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace ui {

namespace color {
inline constexpr glm::vec4 panel{0.07f, 0.09f, 0.16f, 0.88f};
inline constexpr glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 card{0.16f, 0.2f, 0.32f, 1.0f};
inline constexpr glm::vec4 green{0.25f, 0.78f, 0.36f, 1.0f};
inline constexpr glm::vec4 blue{0.2f, 0.56f, 0.96f, 1.0f};
inline constexpr glm::vec4 orange{1.0f, 0.6f, 0.15f, 1.0f};
inline constexpr glm::vec4 red{0.9f, 0.3f, 0.3f, 1.0f};
inline constexpr glm::vec4 gold{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr glm::vec4 grey{0.45f, 0.48f, 0.56f, 1.0f};
inline constexpr glm::vec4 white{1.0f};
inline constexpr glm::vec4 clear{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace color

inline constexpr float kMinTouch = 120.0f;
// The banner ad's strip along the bottom edge: no control goes below it.
inline constexpr float kBannerSpace = 170.0f;

// Where a rect sits: anchored at a point of its parent (also its pivot), offset by `pos`.
struct Place {
    glm::vec2 anchor{0.5f};
    glm::vec2 pos{0.0f};
    glm::vec2 size{100.0f};
};
inline Place at(glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) { return {anchor, pos, size}; }
inline constexpr glm::vec2 kTop{0.5f, 1.0f}, kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kCenter{0.5f, 0.5f},
    kBottom{0.5f, 0.0f}, kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f};

ts::GameObject& rect(ts::StringArg name, ts::Transform* parent, const Place& place, bool active = true);
// Covers its parent.
ts::GameObject& stretch(ts::StringArg name, ts::Transform* parent, bool active = true);

ts::Image& image(ts::GameObject& go, glm::vec4 color, float corner = 0.0f, ts::StringArg sprite = "");
ts::TextLabel& label(ts::GameObject& go, ts::StringArg text, float size, glm::vec4 color = color::white,
                     ts::TextAlign align = ts::TextAlign::Center);
ts::TextLabel& text(ts::StringArg name, ts::Transform* parent, const Place& place, ts::StringArg text,
                    float size, glm::vec4 color = color::white, ts::TextAlign align = ts::TextAlign::Center);

// A rounded, coloured button with an optional caption; `onClick` runs on a tap.
ts::Button& button(ts::StringArg name, ts::Transform* parent, const Place& place, glm::vec4 color,
                   ts::StringArg caption, float captionSize, std::function<void()> onClick,
                   bool active = true);

// A hidden particle burst that plays whenever it is shown: on the canvas at `place`, or
// in the world (no place) at its object's position.
ts::GameObject& burst(ts::StringArg name, ts::Transform* parent, const Place& place, glm::vec4 tint, int count);
ts::GameObject& burst(ts::StringArg name, ts::Transform* parent, glm::vec4 tint, int count);

}  // namespace ui
