/*
 * Reads the starting offset from the first material, then lowers its x by the frame time on each
 * update; without a material it does nothing.
 */
#include "world/ConveyerBelt.h"

#include "platform/GameObject.h"
#include "platform/GameTime.h"

void ConveyerBelt::onStart() {
    material_ = MaterialSlot(gameObject().getComponent<ts::MeshRenderer>(), 0);
    if (ts::Material* m = material_.get()) offset = m->textureOffset;
}

void ConveyerBelt::onUpdate() {
    ts::Material* m = material_.get();
    if (!m) return;
    offset.x -= ts::Time().deltaTime();
    m->textureOffset = offset;
}
