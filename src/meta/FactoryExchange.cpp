/*
 * Changes which look of a money item is visible when it enters the trigger. The tiers build on
 * each other: tier 2 hides the gold look that tier 1 switched on.
 */
#include "meta/FactoryExchange.h"

#include "core/ChildSlots.h"
#include "core/Tags.h"
#include "platform/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace {
void showSlot(const ts::Transform& t, ChildSlot slot, bool on) {
    if (ts::Transform* look = slotIn(t, slot)) look->gameObject().setActive(on);
}
}  // namespace

void FactoryExchange::onTriggerEnter(ts::Collider& other) {
    ts::GameObject& item = other.gameObject();
    if (!item.compareTag(Tags::FactoryMoney)) return;
    ts::Transform& t = item.transform();
    if (tier == 1) {
        // Only the mesh is disabled, because deactivating the whole item would hide its child
        // looks too.
        if (auto* mesh = item.getComponent<ts::MeshRenderer>()) mesh->setEnabled(false);
        showSlot(t, ChildSlots::GoldLook, true);
    } else if (tier == 2) {
        showSlot(t, ChildSlots::GoldLook, false);
        showSlot(t, ChildSlots::GemLook, true);
    }
}
