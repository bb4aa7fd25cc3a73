#include "world/AtmGetInsideABActivate.h"

void AtmGetInsideABActivate::onStart() {}
