#include "meta/MetaLinks.h"

namespace metaLinks {

void showRewarded(RewardReason) {}
void destroyCarriedMoneys() {}
void takeNewStartingBill() {}
void changeCarriedBill(size_t, bool) {}
void rigFactoryCam(bool) {}
void rigPlayCam() {}
void showCoinParticle() {}

}  // namespace metaLinks
