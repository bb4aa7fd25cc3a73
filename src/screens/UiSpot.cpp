/*
 * Each frame writes the offset between two canvas rect centres into the local position: centres at
 * x 300 and 100 give 200.
 */
#include "screens/UiSpot.h"

#include "platform/GameObject.h"

void UiSpot::onUpdate() {
    const ts::UiRect* spot = target.get();
    const ts::Transform* parent = transform().parent();
    const ts::UiRect* space = parent ? parent->gameObject().getComponent<ts::UiRect>() : nullptr;
    if (!spot || !space) return;
    const glm::vec2 at = spot->canvasRect().center() - space->canvasRect().center();
    transform().setLocalPosition({at.x, at.y, 0.0f});
}
