/*
 * Each frame puts the tag back at its parent's origin and lifts it only as far as its lower edge
 * needs to clear the bottom strip.
 */
#include "run/RunMoneyTag.h"

#include "core/EX_GameManager.h"
#include "run/RunPicture.h"

namespace {
constexpr float kHalfTag = 0.35f;  // metres from the tag's middle to its lower edge, with a margin
constexpr float kStep = 0.1f;
constexpr int kTries = 30;
}  // namespace

void RunMoneyTag::onAfterFrame() {
    const EX_GameManager* gm = EX_GameManager::Instance();
    if (gm && gm->state == EX_GameManager::STATE::Lose) {
        gameObject().setActive(false);
        return;
    }
    ts::Transform& t = transform();
    // Starting again from zero keeps one frame's lift from adding to the next.
    t.setLocalPosition(glm::vec3(0.0f));
    const glm::vec3 edge = t.position() - glm::vec3(0.0f, kHalfTag, 0.0f);
    const glm::vec3 raised = RunPicture::now(bottomSpace, camera_).aboveBottom(edge, kStep, kTries);
    if (raised != edge) t.setPosition(t.position() + (raised - edge));
}
