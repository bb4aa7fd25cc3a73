/*
 * Moves the rig after its target and, separately, moves the camera in the rig's local space, so a
 * view change and the following add up. The finishLine flag picks the follow method: onStep acts
 * before it is set, onAfterFrame afterwards. The view methods share one tween id, and each kills
 * it first so that two views do not pull the camera at once.
 */
#include "world/CameraFollow.h"

#include <algorithm>

#include "core/EX_GameManager.h"
#include "core/EX_TimeManager.h"
#include "core/Tags.h"
#include "platform/TweenEngine.h"
#include "world/PlayerRunnerController.h"

namespace {
constexpr float kSwing = 0.4f;      // each of the swing's three moves
constexpr float kToFactory = 1.0f;  // s
}

// Null when no object has the tag, the camera has no parent, or the parent lacks the component.
CameraFollow* CameraFollow::Rig() {
    ts::GameObject* cam = ts::Scenes().findWithTag(Tags::MainCamera);
    ts::Transform* parent = cam ? cam->transform().parent() : nullptr;
    return parent ? parent->gameObject().getComponent<CameraFollow>() : nullptr;
}

void CameraFollow::onStep() {
    ts::Transform* t = target.get();
    if (EX_GameManager::Instance()->finishLine || !follow || !t) return;
    // Each step closes this share of the gap: at 0.125 a gap of 8 becomes 7, then 6.125. Above 1
    // the rig would overshoot the target; below 0 it would move away.
    const float k = std::clamp(smoothedSpeed, 0.0f, 1.0f);
    const glm::vec3 p = transform().position();
    transform().setPosition(p + (t->position() - p) * k);
}

void CameraFollow::onAfterFrame() {
    ts::Transform* t = target.get();
    if (!EX_GameManager::Instance()->finishLine || !follow || !t) return;
    transform().setPosition(t->position());
}

void CameraFollow::PlayCam() {
    ts::Tweens().kill(kCamMove);
    ts::Transform* camera = cam.get();
    ts::Transform* play = playPos.get();
    if (!camera || !play) return;

    // The camera keeps looking at the character while it swings out and back.
    ts::Ref<ts::Transform> camRef(camera);
    // Lasts for the first two moves, 0.8 s. The third move turns the camera to playPos's angles,
    // and a look-at still running would fight it over the rotation.
    EX_TimeManager::Delay(2 * kSwing).setId(kCamMove).onUpdate([camRef] {
        PlayerRunnerController* player = EX_GameManager::Instance()->playerRunnerController.get();
        if (ts::Transform* c = camRef.get(); c && player) c->lookAt(player->transform().position());
    });

    const glm::vec3 start = camera->localPosition();
    // Only x changes on the way out: with playPos at x 2 the camera goes to -5, at its starting
    // height and depth.
    ts::TweenDef out = ts::TweenDef::moveLocal(*camera, {play->localPosition().x - 7.0f, start.y, start.z}, kSwing);
    out.ease = ts::Ease::Linear;
    ts::Ref<ts::Transform> playRef(play);
    // Each move starts from the completion of the one before. The camera or playPos may be gone by
    // then, so both are looked up again.
    ts::Tweens().start(out).setId(kCamMove).onComplete([camRef, playRef] {
        ts::Transform* c = camRef.get();
        ts::Transform* p = playRef.get();
        if (!c || !p) return;
        ts::TweenDef in = ts::TweenDef::moveLocal(*c, p->localPosition(), kSwing);
        in.ease = ts::Ease::Linear;
        ts::Tweens().start(in).setId(kCamMove).onComplete([camRef, playRef] {
            ts::Transform* c2 = camRef.get();
            ts::Transform* p2 = playRef.get();
            if (!c2 || !p2) return;
            ts::TweenDef turn = ts::TweenDef::rotateLocal(*c2, p2->localEulerAngles(), kSwing);
            turn.ease = ts::Ease::Linear;
            ts::Tweens().start(turn).setId(kCamMove);
        });
    });
}

void CameraFollow::FactoryCam() {
    ts::Tweens().kill(kCamMove);
    ts::Transform* camera = cam.get();
    ts::Transform* fac = facPos.get();
    if (!camera || !fac) return;
    ts::TweenDef move = ts::TweenDef::moveLocal(*camera, fac->localPosition(), kToFactory);
    move.ease = ts::Ease::InOutSine;
    ts::TweenDef turn = ts::TweenDef::rotateLocal(*camera, fac->localEulerAngles(), kToFactory);
    turn.ease = ts::Ease::InOutSine;
    // Move and turn run side by side under the same id, so one kill stops both.
    ts::Tweens().start(move).setId(kCamMove);
    ts::Tweens().start(turn).setId(kCamMove);
}

void CameraFollow::PlayCamInstant() {
    // A tween left running would carry the camera away again from the place set below.
    ts::Tweens().kill(kCamMove);
    if (ts::Transform* camera = cam.get(); camera && playPos) {
        camera->setLocalPosition(playPos->localPosition());
        camera->setLocalRotation(playPos->localRotation());
    }
}

void CameraFollow::FactoryCamInstant() {
    ts::Tweens().kill(kCamMove);
    if (ts::Transform* camera = cam.get(); camera && facPos) {
        camera->setLocalPosition(facPos->localPosition());
        camera->setLocalRotation(facPos->localRotation());
    }
}
