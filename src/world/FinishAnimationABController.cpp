#include "world/FinishAnimationABController.h"

void FinishAnimationABController::onStart() {}
void FinishAnimationABController::ActivateAB() {}
