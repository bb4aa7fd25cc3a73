#include "bot/LevelBot.h"

#include <algorithm>
#include <cmath>

#include "bot/BotLinks.h"
#include "core/EX_GameManager.h"
#include "core/Tags.h"
#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "platform/PointerInput.h"
#include "platform/render/Camera.h"
#include "world/HitCheck.h"
#include "world/PlayerRunnerController.h"

namespace {

constexpr glm::vec2 kTapPoint{0.5f, 0.5f};
constexpr glm::vec2 kHoldPoint{0.5f, 0.35f};
constexpr float kGain = 9.0f;         // sideways speed per unit of hand error
constexpr float kDamping = 0.35f;     // less push while already moving that way
constexpr float kMaxSpeed = 36.0f;    // just under the controller's own cap

using STATE = EX_GameManager::STATE;

// How far down the track a person can make things out: to where the fog starts to wash
// them out, seen from the camera. `camera` keeps the camera's object between frames (a scene
// search only when it has gone, been switched off or retagged).
float sightZ(ts::Ref<ts::GameObject>& camera) {
    const ts::GameObject* go = camera.get();
    if (!go || go->pendingDestroy() || !go->activeInHierarchy() || go->tag() != Tags::MainCamera) {
        camera = ts::Scenes().findWithTag(Tags::MainCamera);
        go = camera.get();
    }
    const ts::Camera* lens = go ? go->getComponent<ts::Camera>() : nullptr;
    if (!lens) return 1e9f;
    const glm::vec3 eye = go->transform().position();
    return eye.z + std::sqrt(std::max(lens->fogStart * lens->fogStart - eye.y * eye.y, 0.0f));
}

}  // namespace

void LevelBot::press(ts::Engine& engine, glm::vec2 fraction) {
    ts::PointerInput& in = engine.input();
    pointer_ = fraction;
    in.queuePress({fraction.x * in.screenWidth(), fraction.y * in.screenHeight()});
    held_ = true;
}

void LevelBot::release(ts::Engine& engine) {
    if (!held_) return;
    engine.input().queueRelease();
    held_ = false;
}

void LevelBot::afterFrame(ts::Engine& engine) {
    if (mode_ == Mode::Off) return;
    EX_GameManager* gm = level_.get();
    if (!gm) {
        // A new scene (or none yet): start over with the pointer up.
        gm = EX_GameManager::Existing();
        if (!gm) return;
        level_ = gm;
        tapping_ = false;
        if (held_ || engine.input().rawHeld()) engine.input().queueRelease();
        held_ = false;
        sight_.gather();
        return;
    }
    switch (gm->state) {
        case STATE::Pause:
            if (botLinks::closeFactoryView(engine)) return;
            // A tap: down one frame, up the next.
            if (!tapping_) {
                sight_.gatherBills();  // the shop may have dressed the bills anew since the scene started
                press(engine, kTapPoint);
                tapping_ = true;
            } else {
                release(engine);
                tapping_ = false;
            }
            return;
        case STATE::Play: {
            PlayerRunnerController* runner = gm->playerRunnerController.get();
            if (!runner || runner->finishLine) {
                release(engine);
                return;
            }
            if (!held_) {
                press(engine, kHoldPoint);
                return;
            }
            if (mode_ == Mode::Steer || mode_ == Mode::Human) steer(engine, *gm);
            return;
        }
        case STATE::Win:
        case STATE::Lose: release(engine); return;
    }
}

void LevelBot::steer(ts::Engine& engine, EX_GameManager& gm) {
    PlayerRunnerController& runner = *gm.playerRunnerController.get();
    const ts::GameObject* hand = gm.cashBase.get();
    BotView v;
    v.handX = hand ? hand->transform().position().x : runner.transform().position().x;
    v.runnerZ = runner.transform().position().z;
    v.carried = static_cast<int>(gm.moneys.size());
    v.followFactor = std::clamp(gm.followDelay, 0.3f, 0.6f);
    v.frameTime = std::max(engine.time().deltaTime(), 1e-3f);
    v.speed = runner.speed;
    v.laneHalfWidth = runner.xPosClamp;
    float gain = 0.0f, loss = 0.0f;
    int counted = 0;
    const float unit = EX_GameManager::IncomePerBill();
    carried_.resize(gm.moneys.size());
    for (size_t i = 0; i < gm.moneys.size(); ++i) {
        const ts::Ref<ts::GameObject>& ref = gm.moneys[i];
        Carried& known = carried_[i];
        HitCheck* hc = known.bill == ref.id() ? known.check.get() : nullptr;
        if (!hc) {
            const ts::GameObject* bill = ref.get();
            hc = bill ? bill->getComponent<HitCheck>() : nullptr;
            known = {ref.id(), hc};
        }
        if (!hc) continue;
        gain += BillKinds::UpgradeGain(hc->kind()) * unit;
        loss += BillKinds::GateStep(hc->kind()) * unit;
        ++counted;
    }
    if (counted > 0) {
        v.upgradeGain = gain / static_cast<float>(counted);
        v.downgradeLoss = loss / static_cast<float>(counted);
    }
    const bool human = mode_ == Mode::Human;
    if (human) v.sightZ = sightZ(camera_);
    sight_.looseBills(v.runnerZ, std::min(BotPlanner::windowEnd(v) + BotPlanner::kLookAhead, v.sightZ), bills_);
    float target = planner_.target(v, sight_.zones(), bills_);
    if (human) target = human_.aim(target, engine.time().time());
    const float maxSpeed = human ? HumanHand::kMaxSpeed : kMaxSpeed;

    // The controller turns a drag of d screen widths in a frame into d x speedSideways.
    const ts::Rigidbody* body = runner.rb.get();
    const float vx = body ? body->velocity().x : 0.0f;
    const float want = std::clamp(kGain * (target - v.handX) - kDamping * vx, -maxSpeed, maxSpeed);
    const float drag = runner.speedSideways > 0.0f ? want / runner.speedSideways : 0.0f;
    glm::vec2 next = pointer_ + glm::vec2(drag, 0.0f);
    if (next.x < 0.05f || next.x > 0.95f) {
        // The finger reached the screen's edge: lift it and put it down in the middle.
        release(engine);
        return;
    }
    pointer_ = next;
    ts::PointerInput& in = engine.input();
    in.queueMove({pointer_.x * in.screenWidth(), pointer_.y * in.screenHeight()});
}
