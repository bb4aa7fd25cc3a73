#pragma once
// Builds what lies on the track of a level (bills, gates, ATMs, obstacles, stage ends)
// under one root that carries its LevelLayout.
#include <memory>

#include "content/LevelFile.h"

namespace ts {
class GameObject;
class Transform;
}  // namespace ts

ts::GameObject& buildLevelContent(const std::shared_ptr<const LevelFile>& file, ts::Transform* parent);
