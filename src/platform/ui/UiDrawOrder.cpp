/*
 * Flattens the scene's UI trees into one list, walking each depth-first from its topmost rect.
 */
#include "platform/ui/UiDrawOrder.h"

#include "platform/SceneManager.h"
#include "platform/ui/UiRect.h"

namespace ts {

namespace {

bool hasUiAncestor(const Transform& t) {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (p->gameObject().getComponent<UiRect>()) return true;
    return false;
}

void visit(const GameObject& go, std::vector<UiRect*>& out) {
    if (!go.activeInHierarchy()) return;
    // An object without a UiRect adds nothing, yet its children are still visited.
    if (auto* r = go.getComponent<UiRect>()) out.push_back(r);
    for (Transform* ch : go.transform().children()) visit(ch->gameObject(), out);
}

}  // namespace

void collectUiDrawOrder(const SceneManager& scenes, std::vector<UiRect*>& out) {
    out.clear();
    // The walk from a UI ancestor already reaches its descendants; starting at them too would list
    // them twice.
    for (UiRect* r : scenes.findObjectsOfType<UiRect>())
        if (!hasUiAncestor(r->transform())) visit(r->gameObject(), out);
}

}  // namespace ts
