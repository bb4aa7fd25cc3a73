/*
 * Both reports go through milestone, which sets the component's flag before it logs and sends, so
 * later calls return at once.
 */
#include "world/AtmEventCheck.h"

#include "core/EX_LevelManager.h"
#include "platform/services/Services.h"

namespace {
void milestone(bool& sent, const char* logLine, const char* event) {
    if (sent) return;
    sent = true;
    ts::Log().info(logLine);
    // The number sent is one higher than currentLevelNumber: 0 goes out as 1.
    ts::Sdks().analytics.customEvent(event, EX_LevelManager::Instance()->currentLevelNumber + 1);
}
}  // namespace

void AtmEventCheck::FirstMoney() { milestone(firstMoney, "FIRST MONEY", "AtmFirstMoney"); }
void AtmEventCheck::FirstBump() { milestone(firstBump, "FIRST BUMP", "AtmPlayerHit"); }
