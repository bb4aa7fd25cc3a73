/*
 * Destroys an object entering the trigger only if it has the cash tag and a HitCheck whose hit is
 * false.
 */
#include "world/DestroyGroundMoneys.h"

#include "core/Tags.h"
#include "platform/Collider.h"
#include "platform/SceneManager.h"
#include "world/HitCheck.h"

void DestroyGroundMoneys::onTriggerEnter(ts::Collider& other) {
    ts::GameObject& go = other.gameObject();
    if (!go.compareTag(Tags::Cash)) return;
    const HitCheck* bill = go.getComponent<HitCheck>();
    if (bill && !bill->hit) ts::Scenes().destroy(go);
}
