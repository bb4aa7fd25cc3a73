#pragma once
// The character: turns the one-finger drag into its body's velocity inside the lane,
// reacts to what it runs into (ATM push-back or knock-down, obstacles, multiplier steps,
// the finish line) and keeps track of the current skin.
#include <glm/vec3.hpp>

#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"

class PlayerRunnerController final : public ts::Behaviour {
public:
    bool keepWalking = false;
    float speedSideways = 0.0f;
    float speed = 0.0f;
    float xPosClamp = 0.0f;
    bool holding = false;
    bool finishLine = false;
    glm::vec3 pos1{0.0f};
    glm::vec3 pos2{0.0f};
    ts::Ref<ts::MeshRenderer> characterRenderer;
    ts::Ref<ts::Rigidbody> rb;
    ts::Ref<ts::Animator> anim;
    bool initWalk = false;
    ts::Ref<ts::Transform> characterSkinParent;
    ts::Ref<ts::GameObject> currentCharacterSkin;
    ts::Ref<ts::Transform> characterSkinSpawnPos;

    void ChangeSkin();
    void ChangeSkinComplete();

    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(ts::Collider& other) override;
    void onTriggerLeave(ts::Collider& other) override;

private:
    void PushBack(ts::Transform& atm);
    void knockDown(ts::Collider& atmCollider);
    // What the character does on meeting each tag (the routes of onTriggerEnter).
    void meetAtm(ts::Collider& other);
    void meetObstacle(ts::Collider& other);
    void stepOnMultiplier(ts::Collider& other);
    void reachFinish(ts::Collider& other);
};
