#pragma once
// The run's object templates, registered with the engine's resources under "Run/...": the
// bill (loose on the track, carried, and the starting stack's), the finish pile bill and the
// three knock-off bursts.
#include <glm/vec3.hpp>

#include "content/TrackItem.h"
#include "platform/Prefab.h"

namespace ts {
class GameObject;
class Transform;
}  // namespace ts

namespace RunPrefabs {

// Registers the templates with the current engine once; later calls only return.
void registerAll();

const ts::Prefab* bill();      // a cash bill at the origin
const ts::Prefab* pileBill();  // one bill of the finish column, parked out of sight

// A loose bill of `kind` lying at `pos`.
ts::GameObject& placeBill(BillKind kind, const glm::vec3& pos, ts::Transform* parent);

}  // namespace RunPrefabs
