#include "world/DestroyGroundMoneys.h"

void DestroyGroundMoneys::onTriggerEnter(ts::Collider&) {}
