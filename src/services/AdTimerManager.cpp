#include "services/AdTimerManager.h"

void AdTimerManager::onCreate() {}
void AdTimerManager::onUpdate() {}
void AdTimerManager::intervalReset() {}
