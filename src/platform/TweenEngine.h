#pragma once
// Runs every tween once per frame in scaled game time. Ids group tweens that must be
// killed or completed together. A tween whose target is destroyed dies quietly.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Tween.h"

namespace ts {

class TweenEngine;

// Handle to a started tween, for attaching callbacks and ids right after start.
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

    TweenHandle start(const TweenDef& def);
    void update(float dt);

    // Kill: stop where they are, no callbacks. Returns how many.
    int kill(const std::string& id);
    int kill(int id);
    int killTarget(const Object& target);
    // Complete: jump to the end value; completion callbacks only if asked.
    int complete(const std::string& id, bool withCallbacks);
    int complete(int id, bool withCallbacks);
    void clear();

    size_t activeCount() const;

private:
    friend class TweenHandle;
    struct Impl;
    Impl* impl_;
};

}  // namespace ts
