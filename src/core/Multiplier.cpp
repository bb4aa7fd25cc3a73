/*
 * Remembers the material's own colour at start before painting it grey, so a hit can bring it
 * back.
 */
#include "core/Multiplier.h"

#include "platform/GameObject.h"

void Multiplier::onStart() {
    mat = MaterialSlot(gameObject().getComponent<ts::MeshRenderer>(), 0);
    if (ts::Material* m = mat.get()) {
        mainColor = m->color;
        m->color = greyColor;
    }
}

void Multiplier::Hit() {
    hit = true;
    if (ts::Material* m = mat.get()) m->color = mainColor;
}
