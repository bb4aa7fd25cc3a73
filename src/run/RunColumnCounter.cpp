#include "run/RunColumnCounter.h"

#include <algorithm>
#include <cstdio>

#include "core/ChildSlots.h"
#include "core/EX_GameManager.h"
#include "run/RunLook.h"
#include "run/RunPopups.h"

namespace {

RunPopups::Look flightLook() {
    RunPopups::Look l;
    l.name = "handOverPopup";
    l.color = RunLook::kWhite;
    l.size = 70.0f;  // the run's tag as it was
    l.flashColor = {1.0f, 0.85f, 0.35f, 0.9f};
    return l;
}

RunPopups::Look factorLook() {
    RunPopups::Look l;
    l.name = "factorTag";
    l.color = RunLook::kWhite;
    // Over the counter and as wide as it at most ("x10.0" on), so it stays left of the steps'
    // labels and inside a narrow phone's picture.
    l.size = 46.0f;
    l.offset = {0.8f, 1.2f, -0.3f};
    l.hold = 0.5f;
    return l;
}

// The plate fits its number (about 0.7 em a character, with a margin) up to the width left of
// the steps' labels: from the counter's origin, 2.5 left of the runner, it ends 0.9 left of
// it, which from the camera is clear of the widest label ("x10.0" on) at the runner's height.
constexpr float kCounterSize = 64.0f;
constexpr float kEmPerChar = 0.7f;
constexpr float kPlateMin = 1.2f;
constexpr float kPlateMax = 1.6f;
constexpr float kPlateMargin = 0.3f;
constexpr float kCounterPopIn = 0.3f;

}  // namespace

void RunColumnCounter::onStart() {
    if (const EX_GameManager* gm = EX_GameManager::Instance()) multiplyBefore_ = gm->multiply;
}

void RunColumnCounter::onAfterFrame() {
    ts::GameObject* c = counter.get();
    if (!c || !c->activeInHierarchy()) return;
    if (!counting_) {
        counting_ = true;
        handOver(*c);
    }
    if (auto* label = slotComponent<ts::TextLabel>(c->transform(), ChildSlots::Label)) fitPlate(*label);

    const EX_GameManager* gm = EX_GameManager::Instance();
    RunPopups* shown = popups.get();
    if (multiplied_ || !gm || !shown || gm->multiply == multiplyBefore_) return;
    multiplied_ = true;
    static const RunPopups::Look kFactor = factorLook();
    char text[16];
    std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(gm->multiply));
    shown->Tag({}, c->transform(), text, kFactor);
}

void RunColumnCounter::handOver(ts::GameObject& c) {
    ts::Transform& t = c.transform();
    const ts::TextLabel* tag = runTag.get();
    ts::Transform* runner = seat.get();
    if (RunPopups* shown = popups.get(); shown && tag && runner) {
        static const RunPopups::Look kFlight = flightLook();
        // Down in front of the runner into its lap on the column (lower, or nearer the camera,
        // and it lands at the picture's bottom edge).
        const glm::vec3 front(0.0f, 0.0f, -0.9f), lap(0.0f, 0.6f, -0.3f);
        shown->Fly(tag->text, tag->transform().position() + front, *runner, lap, kFlight);
    }
    // The counter pops up as the amount lands in the column.
    t.setLocalScale(glm::vec3(0.5f));
    ts::TweenDef grow = ts::TweenDef::scale(t, glm::vec3(1.0f), kCounterPopIn);
    grow.ease = ts::Ease::OutBack;
    ts::Tweens().start(grow);
}

void RunColumnCounter::fitPlate(ts::TextLabel& label) {
    ts::Transform* p = plate.get();
    if (!p) return;
    // Long amounts get smaller figures rather than a plate that reaches the steps' labels.
    const float chars = static_cast<float>(std::max<size_t>(label.text.size(), 1));
    label.fontSize = std::min(kCounterSize, (kPlateMax - kPlateMargin) * 100.0f / (chars * kEmPerChar));
    const float width = std::max(kPlateMin, chars * kEmPerChar * label.fontSize / 100.0f + kPlateMargin);
    glm::vec3 s = p->localScale();
    if (s.x == width) return;
    s.x = width;
    p->setLocalScale(s);
    // The plate grows to the right of the counter's origin, the figures stay in its middle.
    p->setLocalPosition({width * 0.5f, p->localPosition().y, p->localPosition().z});
    glm::vec3 at = label.transform().localPosition();
    at.x = width * 0.5f;
    label.transform().setLocalPosition(at);
}
