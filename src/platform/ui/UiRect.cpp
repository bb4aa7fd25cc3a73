/*
 * Resolves a rect by recursion, parent first, up to the canvas; nothing is cached, so a changed
 * anchor or parent counts from the next call.
 */
#include "platform/ui/UiRect.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace ts {

UiRect::Rect UiRect::canvasRect() const { return layout().rect; }

float UiRect::canvasScale() const { return layout().scale; }

UiRect::Layout UiRect::layout() const {
    const glm::vec2 canvas = Canvas::current().size();
    Layout parent{{0, 0, canvas.x, canvas.y}, 1.0f};
    // Only the direct parent is asked: below an object without a UiRect, the rect is laid out
    // against the whole canvas at scale 1.
    if (Transform* p = transform().parent())
        if (auto* pr = p->gameObject().getComponent<UiRect>()) parent = pr->layout();
    const Rect& pr = parent.rect;
    const float k = parent.scale;  // this rect's offset and size are in its parent's units
    const float ax0 = pr.x + pr.w * anchorMin.x, ay0 = pr.y + pr.h * anchorMin.y;
    const float ax1 = pr.x + pr.w * anchorMax.x, ay1 = pr.y + pr.h * anchorMax.y;
    // The anchor span is already in canvas units, so only sizeDelta takes k: anchors 0 to 1 in a
    // 1080-wide parent with sizeDelta.x -80 give 1000 at scale 1.
    const float w = ((ax1 - ax0) + sizeDelta.x * k) * scale, h = ((ay1 - ay0) + sizeDelta.y * k) * scale;
    // Pivot sits at the anchor centre plus the offset.
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x * k;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y * k;
    return {{px - w * pivot.x, py - h * pivot.y, w, h}, k * scale};
}

}  // namespace ts
