#pragma once
// The hand figure that shows the drag before the first tap: slides out, plays "hand",
// slides back, every duration + 1 seconds.
#include "platform/Component.h"
#include "platform/render/Animator.h"

class Hand : public ts::Behaviour {
public:
    ts::Ref<ts::Animator> anim;
    float delay = 0.0f;
    float duration = 1.0f;
    float range = 1.0f;
    bool right = false;

    void onStart() override;
    void MoveHand();

private:
    void repeat();
};
