#include "core/StageUIManager.h"

void StageUIManager::StartStageUIManager() {}
void StageUIManager::NextStage() {}
void StageUIManager::Finish() {}
void StageUIManager::paint(size_t, const std::string&) {}
