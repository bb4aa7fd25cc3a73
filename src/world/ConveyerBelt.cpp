#include "world/ConveyerBelt.h"

void ConveyerBelt::onStart() {}
void ConveyerBelt::onUpdate() {}
