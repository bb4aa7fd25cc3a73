/*
 * Reads the saved level at each call, so 0 is sent as 1.
 */
#include "meta/LevelEvent.h"

#include "core/EX_LevelManager.h"
#include "platform/services/Services.h"

void sendLevelEvent(const char* name) {
    ts::Sdks().analytics.customEvent(name, EX_LevelManager::Instance()->currentLevelNumber + 1);
}
