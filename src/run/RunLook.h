#pragma once
// The run's palette and the helpers that make a visible object, a label and a collider box,
// so every piece of the track and the factory is built alike.
#include <glm/glm.hpp>
#include <string>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextLabel.h"

namespace RunLook {

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRoad{0.90f, 0.89f, 0.95f, 1.0f};
const glm::vec4 kKerb{0.98f, 0.55f, 0.62f, 1.0f};
const glm::vec4 kWater{0.45f, 0.74f, 0.92f, 1.0f};
const glm::vec4 kCashGreen{0.36f, 0.76f, 0.40f, 1.0f};
const glm::vec4 kCashDark{0.20f, 0.52f, 0.28f, 1.0f};
const glm::vec4 kGold{1.00f, 0.78f, 0.26f, 1.0f};
const glm::vec4 kGem{0.56f, 0.42f, 1.00f, 1.0f};
const glm::vec4 kUpgradePanel{0.25f, 0.60f, 1.00f, 0.50f};
const glm::vec4 kDowngradePanel{1.00f, 0.22f, 0.22f, 0.50f};
const glm::vec4 kDowngradeSign{0.95f, 0.20f, 0.22f, 1.0f};
const glm::vec4 kUpgradeSign{0.20f, 0.55f, 1.00f, 1.0f};
const glm::vec4 kInk{0.16f, 0.18f, 0.28f, 1.0f};

// A child (or root) with a mesh: `model` names a composed model, else `shape` is drawn.
ts::GameObject& mesh(ts::StringArg name, ts::Transform* parent, ts::MeshShape shape, const glm::vec3& pos,
                     const glm::vec3& scale, const glm::vec4& color, const glm::vec3& euler = glm::vec3(0.0f));
ts::GameObject& model(ts::StringArg name, ts::Transform* parent, ts::StringArg model, const glm::vec3& pos,
                      const glm::vec3& scale, const glm::vec3& euler = glm::vec3(0.0f));
// A text label standing in the world.
ts::TextLabel& worldText(ts::StringArg name, ts::Transform* parent, ts::StringArg text,
                         const glm::vec3& pos, float size, const glm::vec4& color);
// A box collider on `go`, in its local space.
ts::Collider& box(ts::GameObject& go, const glm::vec3& center, const glm::vec3& size, bool trigger = false);

}  // namespace RunLook
