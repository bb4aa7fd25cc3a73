/*
 * The empty calls return with no effect, while the coin effect and the analytics event look up
 * their singletons anew on each call.
 */
#include "meta/MetaLinks.h"

#include "core/EX_LevelManager.h"
#include "screens/EX_UIManager.h"

namespace metaLinks {

void showRewarded(RewardReason) {}
void destroyCarriedMoneys() {}
void takeNewStartingBill() {}
void changeCarriedBill(size_t, bool) {}
void rigFactoryCam(bool) {}
void rigPlayCam() {}
void showCoinParticle() {
    // A reference that yields null is skipped.
    if (ts::GameObject* effect = EX_UIManager::Instance()->CoinParticle.get()) effect->setActive(true);
}

void sendEvent(const char* name) {
    ts::Engine::get().services().analytics.customEvent(name, EX_LevelManager::Instance()->currentLevelNumber + 1);
}

}  // namespace metaLinks
