/*
 * At start, gives the game manager the ATM's transform and hides the marker, then takes one of two
 * ways: the variant moves the ATM onto the marker's pose, the default enables the ATM's collider.
 */
#include "world/FinishAnimationABController.h"

#include "core/EX_GameManager.h"
#include "platform/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "services/AbVariants.h"

void FinishAnimationABController::onStart() {
    ts::GameObject* atm = atmObj.get();
    if (atm) EX_GameManager::Instance()->finishAtm = &atm->transform();
    if (ts::Transform* marker = atmAbPos.get()) marker->gameObject().setActive(false);
    if (AbVariants::finishAnimation()) {
        ActivateAB();
    } else if (atm) {
        if (auto* c = atm->getComponent<ts::Collider>()) c->setEnabled(true);
    }
}

void FinishAnimationABController::ActivateAB() {
    // Hides the belt's first two children by their renderers only; the objects stay active. A belt
    // with fewer children is allowed.
    if (ts::GameObject* belt = conveyer.get())
        for (size_t i = 0; i < 2 && i < belt->transform().childCount(); ++i)
            if (auto* mesh = belt->transform().child(i).gameObject().getComponent<ts::MeshRenderer>())
                mesh->setEnabled(false);
    ts::GameObject* atm = atmObj.get();
    ts::Transform* marker = atmAbPos.get();
    if (!atm || !marker) return;
    atm->transform().setPosition(marker->position());
    atm->transform().setEulerAngles(marker->eulerAngles());
}
