#pragma once
// Runs every tween once per frame in scaled game time. Ids group tweens that must be
// killed or completed together. A tween whose target is destroyed dies quietly.
// Tweens started from a callback take their first step on the next update; tweens
// killed from a callback stop at once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/TweenDef.h"

namespace ts {

class GameObject;
class TweenEngine;

// Handle to a started tween, for attaching callbacks and ids right after start.
// Reads dead once the tween ends, even when its slot is reused; valid while its engine lives.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle& onComplete(std::function<void()> f);
    TweenHandle& onUpdate(std::function<void()> f);
    TweenHandle& setId(std::string id);
    TweenHandle& setId(int id);
    bool alive() const;

private:
    friend class TweenEngine;
    TweenHandle(TweenEngine* e, uint32_t slot, uint32_t gen) : engine_(e), slot_(slot), gen_(gen) {}
    TweenEngine* engine_ = nullptr;
    uint32_t slot_ = 0, gen_ = 0;
};

class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    TweenHandle start(const TweenDef& def);
    // One frame; ignored when called from inside a tween callback.
    void update(float dt);

    // Kill: stop where they are, no callbacks. Returns how many.
    int kill(const std::string& id);
    int kill(int id);
    // Every tween on that transform or anchored to that object; a game object stands for its
    // transform too, which is what its motion tweens hold.
    int killTarget(const Object& target);
    int killTarget(const GameObject& target);
    // Complete: jump to the end value; with callbacks, onUpdate then onComplete run as on a
    // last frame. Only tweens running at the call: a chain step an onComplete starts under
    // the same id is not completed too, it runs from the next update.
    int complete(const std::string& id, bool withCallbacks);
    int complete(int id, bool withCallbacks);
    void clear();

    // Tweens alive, waiting out a delay included.
    size_t activeCount() const;

private:
    friend class TweenHandle;
    struct Impl;
    Impl* impl_;
};

// The running engine's TweenEngine (platform/Engine.cpp).
TweenEngine& Tweens();

}  // namespace ts
