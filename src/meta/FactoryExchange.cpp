#include "meta/FactoryExchange.h"

#include "core/Tags.h"
#include "platform/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace {
void showChild(ts::Transform& t, size_t i, bool on) {
    if (i < t.childCount()) t.child(i).gameObject().setActive(on);
}
}  // namespace

void FactoryExchange::onTriggerEnter(ts::Collider& other) {
    ts::GameObject& item = other.gameObject();
    if (!item.compareTag(Tags::FactoryMoney)) return;
    ts::Transform& t = item.transform();
    if (tier == 1) {
        if (auto* mesh = item.getComponent<ts::MeshRenderer>()) mesh->setEnabled(false);
        showChild(t, 0, true);
    } else if (tier == 2) {
        showChild(t, 0, false);
        showChild(t, 1, true);
    }
}
