#include "world/Traps.h"

void Traps::onStart() {}
void Traps::nextPhase() {}
void Traps::play(const Phase&) {}
void Traps::hold(float) {}
void Traps::explode() {}
