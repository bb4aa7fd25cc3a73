#include "screens/UiOnTop.h"

#include "platform/GameObject.h"
#include "platform/ui/UiRect.h"

void UiOnTop::onAfterFrame() {
    if (auto* rect = gameObject().getComponent<ts::UiRect>()) rect->onTop = when && when();
}
