#include "world/AtmGetInsideABActivate.h"

#include "platform/GameObject.h"
#include "services/AbVariants.h"

void AtmGetInsideABActivate::onStart() {
    if (AbVariants::atmPushback()) {
        gameObject().setActive(false);
        return;
    }
    // Up one level, so it stays when the ATM above it sinks.
    ts::Transform* parent = transform().parent();
    if (parent) transform().setParent(parent->parent(), true);
}
