/*
 * Captures the rect's laid-out position and size once at creation and recomputes the rect from
 * them each time, so offsets and scales don't pile up.
 */
#include "screens/UiMotion.h"

#include "platform/GameObject.h"
#include "platform/ui/UiRect.h"

void UiMotion::onCreate() {
    if (auto* r = gameObject().getComponent<ts::UiRect>()) {
        laidOutPosition_ = r->anchoredPosition;
        laidOutSize_ = r->sizeDelta;
    }
}

void UiMotion::follow() {
    auto* r = gameObject().getComponent<ts::UiRect>();
    if (!r) return;
    const ts::Transform& t = transform();
    r->anchoredPosition = laidOutPosition_ + glm::vec2(t.localPosition());
    r->sizeDelta = laidOutSize_ * glm::vec2(t.localScale());
}
