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

// The subtree of `go` in order; `onTop`: the rects marked onTop (with their subtrees) only,
// else everything but them.
void visit(const GameObject& go, bool onTop, bool inTop, std::vector<UiRect*>& out) {
    if (!go.activeInHierarchy()) return;
    auto* r = go.getComponent<UiRect>();
    inTop = inTop || (r && r->onTop);
    if (r && inTop == onTop) out.push_back(r);
    for (Transform* ch : go.transform().children()) visit(ch->gameObject(), onTop, inTop, out);
}

}  // namespace

void collectUiDrawOrder(const SceneManager& scenes, std::vector<UiRect*>& out) {
    out.clear();
    const std::vector<UiRect*> rects = scenes.findObjectsOfType<UiRect>();
    for (const bool onTop : {false, true})
        for (UiRect* r : rects)
            if (!hasUiAncestor(r->transform())) visit(r->gameObject(), onTop, false, out);
}

}  // namespace ts
