#include "world/ConveyerMaterialAnim.h"

void ConveyerMaterialAnim::onStart() {}
void ConveyerMaterialAnim::onUpdate() {}
