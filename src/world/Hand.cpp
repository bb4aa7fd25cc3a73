/*
 * Slides a hand figure out and back along its local X axis in an endless cycle. repeat starts one
 * pass of MoveHand and a timer that calls repeat again. MoveHand chains slide, hold and return
 * through callbacks, which stop if the hand has gone.
 */
#include "world/Hand.h"

#include "core/EX_TimeManager.h"
#include "platform/TweenEngine.h"

namespace {

constexpr float kHoldOut = 1.0f;  // s: out at the side, where "hand" plays, before it slides back

}  // namespace

void Hand::onStart() {
    anim = gameObject().getComponent<ts::Animator>();
    repeat();
}

// With duration 1, a pass is 0.5 s out, 1 s held and 0.5 s back, matching the 2 s timer. delay
// shifts each pass alike.
void Hand::repeat() {
    MoveHand();
    // The repetition lives on this object, so it ends with the hand.
    ts::Ref<Hand> self(this);
    ts::Tweens().start(ts::TweenDef::timer(duration + kHoldOut, ts::Ref<ts::Object>(&gameObject()))).onComplete([self] {
        if (Hand* h = self.get()) h->repeat();
    });
}

void Hand::MoveHand() {
    const float outward = right ? -range : range;
    ts::TweenDef out = ts::TweenDef::moveLocalAxis(transform(), ts::Axis::X, outward, duration * 0.5f);
    out.relative = true;
    out.delay = delay;
    ts::Ref<Hand> self(this);
    ts::Tweens().start(out).onComplete([self, outward] {
        Hand* h = self.get();
        if (!h) return;
        if (ts::Animator* a = h->anim.get()) a->setTrigger("hand");
        EX_TimeManager::Delay(kHoldOut).onComplete([self, outward] {
            Hand* hand = self.get();
            if (!hand) return;
            ts::TweenDef back =
                ts::TweenDef::moveLocalAxis(hand->transform(), ts::Axis::X, -outward, hand->duration * 0.5f);
            back.relative = true;
            ts::Tweens().start(back);
        });
    });
}
