/*
 * Fills the run game manager's hooks with callbacks into the factory, shop, camera rig, runner and
 * ground sweeper. Each callback finds its target when it is called, not when it is wired, so a
 * camera rig or runner that appears or is replaced later is still reached.
 */
#include "scenes/RunHookWiring.h"

#include "core/EX_GameManager.h"
#include "meta/FactoryManager.h"
#include "platform/Collider.h"
#include "platform/Resources.h"
#include "platform/render/Animator.h"
#include "screens/ShopManager.h"
#include "world/CameraFollow.h"
#include "world/DestroyGroundMoneys.h"
#include "world/PlayerRunnerController.h"

namespace {

// Every bill reaching the conveyor asks for the sweeper: it is searched for once. The search
// finds only sweepers on active objects that stay: the kept one must still be one.
std::function<void()> groundSweep() {
    // The remembered sweeper lives in the closure, hence mutable: it carries over from one call to
    // the next.
    return [kept = ts::Ref<DestroyGroundMoneys>()]() mutable {
        DestroyGroundMoneys* sweeper = kept.get();
        if (!sweeper || !sweeper->gameObject().activeInHierarchy() || sweeper->gameObject().pendingDestroy()) {
            sweeper = ts::Scenes().findObjectOfType<DestroyGroundMoneys>();
            kept = sweeper;
        }
        if (!sweeper) return;
        if (auto* c = sweeper->gameObject().getComponent<ts::Collider>()) c->setEnabled(true);
    };
}

// With no runner or no skin given, the current look stays as it is.
void dress(const EX_GameManager& gm, const ts::Prefab* skin) {
    PlayerRunnerController* player = gm.playerRunnerController.get();
    if (!player || !skin) return;
    ts::Transform* spawn = player->characterSkinSpawnPos.get();
    // Without a spawn transform the skin starts at the world origin, unrotated (the quaternion's w
    // comes first).
    skin->instantiate(spawn ? spawn->position() : glm::vec3(0.0f), spawn ? spawn->rotation() : glm::quat(1, 0, 0, 0),
                      player->characterSkinParent.get());
    // Called after the new skin is made, so the controller switches with it already in place.
    player->ChangeSkin();
}

}  // namespace

void wireRunHooks(EX_GameManager& gm) {
    RunHooks& h = gm.hooks;
    h.openFactory.set([](bool firstVisit) { FactoryManager::Instance()->OpenFactory(firstVisit); });
    h.uiInput.set([](bool on) { on ? ShopManager::Instance()->ESON() : ShopManager::Instance()->ESOFF(); });
    h.startCamera.set([](bool glide) {
        CameraFollow* rig = CameraFollow::Rig();
        if (!rig) return;
        // Following is turned on either way; glide only picks between the two camera starts.
        rig->follow = true;
        glide ? rig->PlayCam() : rig->PlayCamInstant();
    });
    h.cameraTarget.set([](ts::Transform& target) {
        if (CameraFollow* rig = CameraFollow::Rig()) rig->target = &target;
    });
    h.sweepGround.set(groundSweep());
    // The hooks below hold a Ref instead of the plain reference, so a call after the manager is
    // gone does nothing, or returns null from character.
    ts::Ref<EX_GameManager> self(&gm);
    h.dressCharacter.set([self](const ts::Prefab* skin) {
        if (self) dress(*self, skin);
    });
    h.sit.set([self] {
        PlayerRunnerController* runner = self ? self->playerRunnerController.get() : nullptr;
        if (ts::Animator* anim = runner ? runner->anim.get() : nullptr) anim->setTrigger("sit");
    });
    h.character.set([self]() -> ts::Transform* {
        PlayerRunnerController* runner = self ? self->playerRunnerController.get() : nullptr;
        return runner ? &runner->transform() : nullptr;
    });
}
