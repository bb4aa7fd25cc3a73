/*
 * Turns stored integers into variants: atmPushback and finishAnimation need exactly 1, so a 2
 * reads as off, while factoryButton accepts any nonzero value.
 */
#include "services/AbVariants.h"

#include "services/DesignParams.h"

namespace AbVariants {

bool atmPushback() { return designInt(&DPManager::AtmPushbackAB) == 1; }
bool finishAnimation() { return designInt(&DPManager::FinishAnimationAB) == 1; }
bool factoryButton() { return designInt(&DPManager::FactoryButtonAB) != 0; }
int incrementalRewarded() { return designInt(&DPManager::IncrementalRewardedAB); }

}  // namespace AbVariants
