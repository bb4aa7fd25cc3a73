/*
 * The target is active while `when` holds or `with` is itself active, and is switched only on a
 * difference.
 */
#include "screens/UiOnTop.h"

#include "platform/ui/UiRect.h"

void UiOnTop::onAfterFrame() {
    ts::GameObject* t = target.get();
    if (!t) return;
    const bool over = when && when();
    const ts::GameObject* w = with.get();
    if (t->activeSelf() != (over || (w && w->activeSelf()))) t->setActive(!t->activeSelf());
    if (auto* rect = t->getComponent<ts::UiRect>()) rect->onTop = over;
}
