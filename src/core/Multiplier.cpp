#include "core/Multiplier.h"

void Multiplier::onStart() {}
void Multiplier::Hit() {}
