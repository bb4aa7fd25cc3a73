#include "meta/LevelEvent.h"

#include "core/EX_LevelManager.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

void sendLevelEvent(const char* name) {
    ts::Engine::get().services().analytics.customEvent(name, EX_LevelManager::Instance()->currentLevelNumber + 1);
}
