#include "run/RunColumnLabels.h"

#include <algorithm>

#include "core/EX_GameManager.h"
#include "platform/GameTime.h"
#include "world/PlayerRunnerController.h"

namespace {

constexpr float kFade = 0.35f;  // seconds from hidden to shown
constexpr float kWait = 0.3f;   // the top row's slide out of the way, before they come in

const PlayerRunnerController* runnerAtTheFinish() {
    const EX_GameManager* gm = EX_GameManager::Instance();
    const PlayerRunnerController* runner = gm ? gm->playerRunnerController.get() : nullptr;
    return runner && runner->finishLine && gm->state == EX_GameManager::STATE::Play ? runner : nullptr;
}

void show(ts::TextLabel* label, float alpha) {
    if (!label) return;
    label->color.a = alpha;
    // Hidden ones cost the renderer nothing; the labels have no children, so switching
    // them allocates nothing.
    label->gameObject().setActive(alpha > 0.0f);
}

}  // namespace

void RunColumnLabels::onStart() {
    alpha_ = 1.0f;  // so that the first apply switches every label
    apply(0.0f, 0);
}

void RunColumnLabels::onAfterFrame() {
    const PlayerRunnerController* runner = runnerAtTheFinish();
    since_ = runner ? since_ + ts::Time().deltaTime() : 0.0f;
    const float alpha = std::clamp((since_ - kWait) / kFade, 0.0f, 1.0f);
    size_t passed = 0;
    if (runner) {
        const float seat = runner->transform().position().y;
        while (passed < steps.size() && steps[passed] && steps[passed]->transform().position().y < seat) ++passed;
    }
    if (alpha != alpha_ || passed != passed_) apply(alpha, passed);
}

void RunColumnLabels::apply(float alpha, size_t passed) {
    alpha_ = alpha;
    passed_ = passed;
    for (size_t i = 0; i < steps.size(); ++i) show(steps[i].get(), i < passed ? 0.0f : alpha);
    show(best.get(), alpha);
}
