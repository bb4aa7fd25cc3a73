#include "world/ConveyerMaterialAnim.h"

#include "platform/GameObject.h"
#include "platform/GameTime.h"

void ConveyerMaterialAnim::onStart() { mat = MaterialSlot(gameObject().getComponent<ts::MeshRenderer>(), 1); }

void ConveyerMaterialAnim::onUpdate() {
    // A mesh with fewer than two materials has nothing to scroll.
    if (ts::Material* m = mat.get()) m->textureOffset.y += ts::Time().deltaTime() * static_cast<float>(dir) * 1.5f;
}
