/*
 * Drives the character from the pointer and answers its collisions. While the game is in Play and
 * the finish is not reached, onUpdate turns each frame's drag into a body velocity and clamps the
 * position to the lane. onTriggerEnter routes contacts by tag: ATMs and obstacles start tweens,
 * multiplier steps and the finish report to the game manager. Setting finishLine ends steering for
 * good, while triggers keep working so the steps after the line still count.
 */
#include "world/PlayerRunnerController.h"

#include <algorithm>

#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/Multiplier.h"
#include "core/SoundId.h"
#include "core/TagRoute.h"
#include "core/Tags.h"
#include "services/AbVariants.h"
#include "services/DesignParams.h"
#include "world/AtmEventCheck.h"
#include "world/CameraFollow.h"
#include "platform/services/Services.h"
#include "platform/TweenEngine.h"
#include "platform/PointerInput.h"

namespace {

constexpr float kMaxDragPerFrame = 0.05f;  // screen widths
// Closes a fifth of the gap each frame, so about 49% of it is gone after three frames (1 - 0.8^3).
constexpr float kVelocityBlend = 0.2f;     // per frame, whatever the frame time
constexpr float kPushBack = 10.0f;
constexpr float kPushBackFor = 1.5f;   // s: pushed back by an ATM or an obstacle
constexpr float kAtmSink = 0.2f;       // s: a knocked-down ATM sinks into the track
constexpr float kToLaneMiddle = 0.2f;  // s: at the finish line
constexpr float kRigidFollow = 1.0f;
constexpr float kSmoothFollow = 0.125f;

glm::vec3 pointer() {
    const glm::vec2 p = EX_GameManager::GetMousePosition();
    return {p.x, p.y, 0.0f};
}

void setRigFollow(float speed) {
    if (CameraFollow* rig = CameraFollow::Rig()) rig->smoothedSpeed = speed;
}

}  // namespace

void PlayerRunnerController::onCreate() {
    keepWalking = designInt(&DPManager::KeepWalking) == 1;
    speedSideways = static_cast<float>(designInt(&DPManager::PlayerSensivity));
    speed = static_cast<float>(designInt(&DPManager::PlayerSpeed));
    rb = gameObject().getComponent<ts::Rigidbody>();
    ChangeSkinComplete();
}

void PlayerRunnerController::ChangeSkin() {
    // At once, so the search below finds the new skin and not the old one.
    if (ts::GameObject* old = currentCharacterSkin.get()) ts::Scenes().destroyImmediate(*old);
    ChangeSkinComplete();
}

// Finds the skin through the first Animator among the children. Without one, skin and renderer
// become null too, so users of these refs must check them.
void PlayerRunnerController::ChangeSkinComplete() {
    anim = gameObject().getComponentInChildren<ts::Animator>();
    currentCharacterSkin = anim ? &anim->gameObject() : nullptr;
    characterRenderer = currentCharacterSkin ? currentCharacterSkin->getComponentInChildren<ts::MeshRenderer>() : nullptr;
}

void PlayerRunnerController::onUpdate() {
    if (EX_GameManager::Instance()->state != EX_GameManager::STATE::Play || finishLine) return;
    const ts::PointerInput& input = ts::Input();
    ts::Rigidbody* body = rb.get();
    ts::Animator* animator = anim.get();

    if (input.pressedThisFrame()) {
        // Starting from the current point makes the first drag delta zero, so the character does
        // not jump sideways on a new touch.
        pos1 = pointer();
        initWalk = true;
        holding = true;
        if (animator) animator->setTrigger("run");
    }

    const glm::vec3 v = body ? body->velocity() : glm::vec3(0.0f);
    glm::vec3 next;
    // holding is set only by a press seen during play, so a finger already down when play begins
    // does not steer until it is lifted and pressed again.
    if (input.held() && holding) {
        pos2 = pointer();
        const glm::vec3 delta = pos1 - pos2;
        pos1 = pos2;
        // Moving the pointer from 0.50 to 0.52 gives dx = -0.02; with speedSideways 100 the target
        // is +2, and from rest vx becomes 0.4. A jump of 0.10 counts as 0.05.
        const float dx = std::clamp(delta.x, -kMaxDragPerFrame, kMaxDragPerFrame);
        const float vx = v.x + kVelocityBlend * (-dx * speedSideways - v.x);
        next = {vx, v.y, speed};
    } else if (keepWalking && initWalk) {
        next = transform().forward() * speed;
    } else {
        // Released without keepWalking, the character coasts to a halt: a speed of 10 goes to 8,
        // then 6.4.
        next = v + (glm::vec3(0.0f) - v) * kVelocityBlend;
    }
    if (body) body->setVelocity(next);

    glm::vec3 p = transform().position();
    // xPosClamp must not be negative, since std::clamp needs its low bound at or below its high
    // one. At its default 0 the character is held at x = 0.
    p.x = std::clamp(p.x, -xPosClamp, xPosClamp);
    transform().setPosition(p);

    if (input.releasedThisFrame()) {
        if (!keepWalking && animator) animator->setBool("run", false);
        holding = false;
    }
}

void PlayerRunnerController::onTriggerEnter(ts::Collider& other) {
    static constexpr TagRoute<PlayerRunnerController> kRoutes[] = {
        {Tags::Atm, &PlayerRunnerController::meetAtm},
        {Tags::CreditCard, &PlayerRunnerController::meetObstacle},
        {Tags::Hand, &PlayerRunnerController::meetObstacle},
        {Tags::Multiplier, &PlayerRunnerController::stepOnMultiplier},
        {Tags::Finish, &PlayerRunnerController::reachFinish},
    };
    routeByTag(kRoutes, *this, other);
}

void PlayerRunnerController::meetAtm(ts::Collider& other) {
    if (!AbVariants::atmPushback())
        knockDown(other);
    else
        PushBack(other.gameObject().transform());
}

void PlayerRunnerController::meetObstacle(ts::Collider& other) { PushBack(other.gameObject().transform()); }

void PlayerRunnerController::stepOnMultiplier(ts::Collider& other) {
    ts::GameObject& go = other.gameObject();
    ::Multiplier* step = go.getComponent<::Multiplier>();
    if (!step || step->hit) return;
    step->Hit();
    ts::Sound().play(SoundId::MultiplierStep);
    EX_GameManager* gm = EX_GameManager::Instance();
    if (gm->finishLine) gm->Multiplier(go);
}

// Once a step that was hit is left behind, its parent slides 2 units forward. A step never hit, or
// one without a parent, stays put.
void PlayerRunnerController::onTriggerLeave(ts::Collider& other) {
    ts::GameObject& go = other.gameObject();
    if (!go.compareTag(Tags::Multiplier)) return;
    const ::Multiplier* step = go.getComponent<::Multiplier>();
    ts::Transform* parent = go.transform().parent();
    if (!step || !step->hit || !parent) return;
    ts::TweenDef forward = ts::TweenDef::moveAxis(*parent, ts::Axis::Z, 2.0f, EX_GameManager::kMultiplierSlide);
    forward.relative = true;
    ts::Tweens().start(forward);
}

void PlayerRunnerController::knockDown(ts::Collider& atmCollider) {
    // The level number counts from 0, so the first level is reported as 1.
    ts::Sdks().analytics.customEvent("Atm_Pushed_Down", EX_LevelManager::Instance()->currentLevelNumber + 1);
    ts::TweenDef sink = ts::TweenDef::moveAxis(atmCollider.gameObject().transform(), ts::Axis::Y, -3.0f, kAtmSink);
    sink.relative = true;
    ts::Tweens().start(sink);
    atmCollider.setEnabled(false);  // the same ATM never triggers again
}

// Serves obstacles as well as ATMs. The target is measured from the thing hit: one at z = 50 sends
// the character to z = 40. The camera follows at the rigid rate during the 1.5 s tween, then
// returns to the smooth one.
void PlayerRunnerController::PushBack(ts::Transform& atm) {
    if (auto* events = atm.gameObject().getComponent<AtmEventCheck>()) events->FirstBump();
    if (ts::Rigidbody* body = rb.get()) body->setVelocity(glm::vec3(0.0f));
    setRigFollow(kRigidFollow);
    const glm::vec3 p = transform().position();
    ts::TweenDef back = ts::TweenDef::move(transform(), {p.x, p.y, atm.position().z - kPushBack}, kPushBackFor);
    back.ease = ts::Ease::OutCubic;
    ts::Tweens().start(back).onComplete([] { setRigFollow(kSmoothFollow); });
}

void PlayerRunnerController::reachFinish(ts::Collider& other) {
    ts::GameObject& finish = other.gameObject();
    if (finishLine) return;  // the finish runs once per scene
    ts::Tweens().start(ts::TweenDef::moveAxis(transform(), ts::Axis::X, 0.0f, kToLaneMiddle));
    // From here onUpdate returns early, so no drag can overwrite the zeroed velocity or fight the
    // slide to the lane's middle.
    finishLine = true;
    if (ts::Rigidbody* body = rb.get()) body->setVelocity(glm::vec3(0.0f));
    if (ts::Animator* animator = anim.get()) animator->setBool("run", false);

    EX_GameManager::Instance()->ReachFinishLine(finish.transform(), transform());
}
