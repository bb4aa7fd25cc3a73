#include "platform/ui/UiRect.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace ts {

UiRect::Rect UiRect::canvasRect() const {
    const glm::vec2 canvas = Canvas::current().size();
    Rect parent{0, 0, canvas.x, canvas.y};
    if (Transform* p = transform().parent())
        if (auto* pr = p->gameObject().getComponent<UiRect>()) parent = pr->canvasRect();
    const float ax0 = parent.x + parent.w * anchorMin.x, ay0 = parent.y + parent.h * anchorMin.y;
    const float ax1 = parent.x + parent.w * anchorMax.x, ay1 = parent.y + parent.h * anchorMax.y;
    const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    // Pivot sits at the anchor centre plus the offset.
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

}  // namespace ts
