#include "world/PlayerRunnerController.h"

void PlayerRunnerController::ChangeSkin() {}
void PlayerRunnerController::ChangeSkinComplete() {}
void PlayerRunnerController::onCreate() {}
void PlayerRunnerController::onUpdate() {}
void PlayerRunnerController::onTriggerEnter(ts::Collider&) {}
void PlayerRunnerController::onTriggerLeave(ts::Collider&) {}
void PlayerRunnerController::PushBack(ts::Transform&) {}
void PlayerRunnerController::knockDown(ts::Collider&) {}
void PlayerRunnerController::reachFinish(ts::GameObject&) {}
