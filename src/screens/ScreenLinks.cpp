/*
 * Stores and applies the haptics setting; the other links have empty bodies, and adCanShow answers
 * false.
 */
#include "screens/ScreenLinks.h"

#include "platform/Engine.h"

namespace screenLinks {

// Writing the preference keeps the choice, while setEnabled makes it take effect at once.
void setHaptics(bool active) {
    ts::Prefs().setInt("HapticsActive", active ? 1 : 0);
    ts::Engine::get().services().haptics.setEnabled(active);
}
void initCharacter(const ts::Prefab*) {}
void updateIncrementals() {}
void closeFactoryDataOnly() {}
void hideFactoryAb1Objects() {}
bool adCanShow() { return false; }
void adIntervalReset() {}
void showRewarded(RewardReason) {}
void rigPlayCamInstant(ts::Transform&) {}
void rigFactoryCamInstant(ts::Transform&) {}
void rigFollow(ts::Transform&, bool) {}

}  // namespace screenLinks
