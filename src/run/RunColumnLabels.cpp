#include "run/RunColumnLabels.h"

#include <algorithm>

#include "core/EX_GameManager.h"
#include "platform/Engine.h"
#include "world/PlayerRunnerController.h"

namespace {

constexpr float kFade = 0.35f;  // seconds from hidden to shown

bool meaningful() {
    const EX_GameManager* gm = EX_GameManager::Instance();
    const PlayerRunnerController* runner = gm ? gm->playerRunnerController.get() : nullptr;
    return runner && runner->finishLine && gm->state == EX_GameManager::STATE::Play;
}

}  // namespace

void RunColumnLabels::onStart() { apply(0.0f); }

void RunColumnLabels::onUpdate() {
    const float target = meaningful() ? 1.0f : 0.0f;
    if (alpha_ == target) return;
    const float step = ts::Time().deltaTime() / kFade;
    apply(target > alpha_ ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step));
}

void RunColumnLabels::apply(float alpha) {
    alpha_ = alpha;
    for (const auto& ref : labels) {
        ts::TextLabel* label = ref.get();
        if (!label) continue;
        label->color.a = alpha;
        // Hidden ones cost the renderer nothing; the labels have no children, so switching
        // them allocates nothing.
        label->gameObject().setActive(alpha > 0.0f);
    }
}
