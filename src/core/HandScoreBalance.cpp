/*
 * Recomputes the hand score from its parts and logs an error when the game manager's own figure
 * has drifted from it.
 */
#include "core/HandScoreBalance.h"

#include <cmath>

#include "core/EX_GameManager.h"
#include "platform/GameTime.h"
#include "platform/NumberText.h"

bool HandScoreBalance::check(const EX_GameManager& gm) const {
    using STATE = EX_GameManager::STATE;
    // From the multiplier on, the hand score is the reward, not the money in play.
    if (multiplied_ || gm.state == STATE::Win || gm.state == STATE::Lose) return true;
    float carried = 0.0f;
    for (const auto& ref : gm.moneys)
        if (const ts::GameObject* bill = ref.get()) carried += EX_GameManager::BillValue(*bill);
    const float expected = carried + gm.atmCollectedMoney + finishAtm_ + handOverKept_;
    // Float sums drift, so the margin grows with the amount: an expected 5000 may be off by 5,
    // while amounts up to 1 get 0.001.
    const float tolerance = 1e-3f * std::max(1.0f, std::fabs(expected));
    if (std::fabs(expected - gm.handScore) <= tolerance) return true;
    ts::Log().error("Hand score out of balance at frame " + std::to_string(ts::Time().frameCount()) +
                    ": expected " + ts::formatNumber(expected) + ", actual " + ts::formatNumber(gm.handScore));
    return false;
}
