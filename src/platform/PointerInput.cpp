/*
 * Replays the events queued since the last frame, in order, into per-frame edges and a lasting
 * held state.
 */
#include "platform/PointerInput.h"

namespace ts {

void PointerInput::queuePress(glm::vec2 px) { queue_.push_back({Kind::Press, px}); }
void PointerInput::queueMove(glm::vec2 px) { queue_.push_back({Kind::Move, px}); }
// Replay ignores this position, so a release leaves the pointer where it was.
void PointerInput::queueRelease() { queue_.push_back({Kind::Release, pos_}); }

void PointerInput::beginFrame() {
    pressed_ = released_ = false;
    for (const Event& e : queue_) {
        switch (e.kind) {
            case Kind::Press:
                pos_ = e.px;
                // A repeated press while held just moves the pointer; any UI claim stands.
                if (!held_) {
                    pressed_ = true;
                    claimed_ = false;  // a new press is the game's until the UI claims it
                }
                held_ = true;
                break;
            case Kind::Move:
                pos_ = e.px;
                break;
            case Kind::Release:
                // A press and release in one batch set both edges, though held_ ends false.
                if (held_) released_ = true;
                held_ = false;
                break;
        }
    }
    queue_.clear();
}

}  // namespace ts
