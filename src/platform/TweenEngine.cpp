#include "platform/TweenEngine.h"

#include "platform/GameObject.h"
#include "platform/StableArray.h"
#include "platform/TweenMotion.h"

namespace ts {

namespace {

constexpr uint32_t kNoSlot = UINT32_MAX;

enum Flags : uint8_t {
    kStarted = 1,   // start value taken, delay over
    kDead = 2,      // finished or killed; swept by the next update pass
    kTargeted = 4,  // dies quietly once `target` reads empty
};

// Hot: what the per-frame walk reads, in start order.
struct Running {
    TweenMotion motion;
    ObjectId target;
    float delay = 0.0f;  // left to wait
    float elapsed = 0.0f;
    float duration = 0.0f;
    uint32_t slot = kNoSlot;
    Ease ease = Ease::OutQuad;
    uint8_t flags = 0;
};
static_assert(sizeof(Running) <= 64, "one cache line per running tween");

// Cold: what only callbacks, ids and handles touch, by slot. The setter leads: value
// tweens call it every frame, so it should be the one cache line they pull in.
struct alignas(64) Slot {
    std::function<void(float)> set;
    std::function<float()> get;
    std::function<void()> onUpdate, onComplete;
    std::string id;
    int intId = 0;
    bool hasIntId = false;
    uint32_t generation = 0;  // bumped when the tween dies, so old handles read dead
};

float nonNegative(float v) { return v > 0.0f ? v : 0.0f; }  // NaN too

}  // namespace

struct TweenEngine::Impl {
    std::vector<Running> running;
    // Slots never move: callbacks run in place and may start tweens that grow the table.
    StableArray<Slot> slots;
    std::vector<uint8_t> hasOnUpdate;  // by slot: spares the walk a cold read for most tweens
    std::vector<uint32_t> freeSlots;
    std::vector<size_t> matches;  // complete()'s snapshots; nested calls stack theirs above
    size_t live = 0;
    // Update pass or completion callbacks under way. Slots are only released by the pass,
    // between tweens, or when idle, so a callback never outlives its own storage.
    int busy = 0;

    // Rule for everything below: getters, setters and callbacks are game code that may start
    // tweens (so `running` may reallocate): hold indices across them, never references.

    uint32_t allocate() {
        if (!freeSlots.empty()) {
            const uint32_t s = freeSlots.back();
            freeSlots.pop_back();
            return s;
        }
        slots.grow();
        hasOnUpdate.push_back(0);
        freeSlots.reserve(slots.size());  // release() never allocates
        return static_cast<uint32_t>(slots.size() - 1);
    }

    bool isLive(uint32_t slot, uint32_t gen) const { return slot < slots.size() && slots[slot].generation == gen; }
    Slot* liveSlot(uint32_t slot, uint32_t gen) { return isLive(slot, gen) ? &slots[slot] : nullptr; }

    void die(Running& r) {
        r.flags |= kDead;
        ++slots[r.slot].generation;
        --live;
    }

    void release(uint32_t slot) {
        Slot& s = slots[slot];
        s.onComplete = nullptr;
        s.onUpdate = nullptr;
        hasOnUpdate[slot] = 0;
        s.get = nullptr;
        s.set = nullptr;
        s.id.clear();
        s.hasIntId = false;
        freeSlots.push_back(slot);
    }

    // Empty when the target is gone; the tween then dies without callbacks.
    bool resolve(size_t i, Object*& target) {
        Running& r = running[i];
        if (!(r.flags & kTargeted)) return true;
        target = ObjectRegistry::find(r.target);
        if (target) return true;
        die(r);
        return false;
    }

    void begin(size_t i, Object* target) {
        running[i].flags |= kStarted;
        TweenMotion& m = running[i].motion;
        if (m.movesTransform()) {
            m.begin(*static_cast<Transform*>(target));
        } else if (m.isValue()) {
            const Slot& s = slots[running[i].slot];
            const float start = m.fixedStart ? m.from.x : (s.get ? s.get() : 0.0f);
            running[i].motion.begin(start);
        }
    }

    void apply(size_t i, float eased, Object* target) {
        const TweenMotion& m = running[i].motion;
        if (m.movesTransform()) {
            m.apply(*static_cast<Transform*>(target), eased);
        } else if (m.isValue()) {
            const Slot& s = slots[running[i].slot];
            if (s.set) s.set(m.valueAt(eased));
        }
    }

    // In place: the slot outlives its callbacks (see `busy`).
    void runOnUpdate(uint32_t slot) {
        if (hasOnUpdate[slot]) slots[slot].onUpdate();
    }
    void runOnComplete(uint32_t slot) {
        if (slots[slot].onComplete) slots[slot].onComplete();
    }

    // One frame of tween i; false once it is dead.
    bool advance(size_t i, float dt) {
        if (running[i].flags & kDead) return false;
        Object* target = nullptr;
        if (!resolve(i, target)) return false;
        float step = dt;
        if (!(running[i].flags & kStarted)) {
            Running& r = running[i];
            if (r.delay > step) {
                r.delay -= step;
                return true;
            }
            step -= r.delay;  // the part of the frame after the delay counts
            r.delay = 0.0f;
            begin(i, target);
        }
        Running& r = running[i];
        if (r.flags & kDead) return false;
        r.elapsed += step;
        const float t = r.elapsed < r.duration ? r.elapsed / r.duration : 1.0f;
        const uint32_t slot = r.slot;
        apply(i, evaluateEase(r.ease, t), target);
        if (running[i].flags & kDead) return false;
        runOnUpdate(slot);
        if (running[i].flags & kDead) return false;
        if (t >= 1.0f) {
            die(running[i]);
            runOnComplete(slot);
            return false;
        }
        return true;
    }

    // Jump tween i to its end; false when it had already gone.
    bool finishNow(size_t i, bool withCallbacks) {
        if (running[i].flags & kDead) return false;
        Object* target = nullptr;
        if (!resolve(i, target)) return false;
        if (!(running[i].flags & kStarted)) begin(i, target);
        if (running[i].flags & kDead) return false;
        const uint32_t slot = running[i].slot;
        apply(i, 1.0f, target);
        if (running[i].flags & kDead) return false;
        // Dead before its callbacks, so a callback that completes the same id does not repeat it.
        die(running[i]);
        if (withCallbacks) {
            runOnUpdate(slot);
            runOnComplete(slot);
        }
        return true;
    }

    template <class Pred>
    int killWhere(Pred pred) {
        int n = 0;
        for (Running& r : running)
            if (!(r.flags & kDead) && pred(r)) {
                die(r);
                ++n;
            }
        return n;
    }

    int killTargets(ObjectId a, ObjectId b) {
        return killWhere([&](const Running& r) { return (r.flags & kTargeted) && (r.target == a || r.target == b); });
    }

    // Only the tweens running at the call: chains their callbacks start under the same id
    // go on from the next update, so one call never completes a whole chain at once.
    template <class Pred>
    int completeWhere(Pred pred, bool withCallbacks) {
        const size_t base = matches.size();
        for (size_t i = 0; i < running.size(); ++i)
            if (!(running[i].flags & kDead) && pred(running[i])) matches.push_back(i);
        const size_t end = matches.size();
        ++busy;
        int n = 0;
        for (size_t k = base; k < end; ++k)
            if (finishNow(matches[k], withCallbacks)) ++n;
        --busy;
        matches.resize(base);
        return n;
    }

    void keep(size_t from, size_t to) {
        if (from == to) return;
        running[to] = running[from];
        running[from].flags = kDead;  // a hole until the pass trims the vector
        running[from].slot = kNoSlot;
    }

    void pass(float dt) {
        ++busy;
        const size_t n = running.size();
        size_t w = 0;
        for (size_t i = 0; i < n; ++i) {
            if (advance(i, dt))
                keep(i, w++);
            else
                release(running[i].slot);
        }
        // Started by this pass's callbacks: their first update is the next pass.
        for (size_t i = n; i < running.size(); ++i) {
            if (running[i].flags & kDead)
                release(running[i].slot);
            else
                keep(i, w++);
        }
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(w), running.end());
        --busy;
    }

    void clear() {
        killWhere([](const Running&) { return true; });
        if (busy) return;  // the running pass sweeps them
        for (const Running& r : running)
            if (r.slot != kNoSlot) release(r.slot);
        running.clear();
    }
};

TweenEngine::TweenEngine() : impl_(new Impl) {}
TweenEngine::~TweenEngine() { delete impl_; }

TweenHandle TweenEngine::start(const TweenDef& def) {
    Impl& im = *impl_;
    const uint32_t slot = im.allocate();
    Slot& s = im.slots[slot];
    Running r;
    r.motion = TweenMotion::fromDef(def);
    if (r.motion.isValue()) {
        s.get = def.get;
        s.set = def.set;
    }
    if (r.motion.movesTransform()) {
        r.target = def.transform.id();  // an empty transform dies on its first update
        r.flags |= kTargeted;
    } else if (def.anchor.id() != ObjectId{}) {
        r.target = def.anchor.id();
        r.flags |= kTargeted;
    }
    r.delay = nonNegative(def.delay);
    r.duration = nonNegative(def.duration);
    r.ease = def.ease;
    r.slot = slot;
    im.running.push_back(r);
    ++im.live;
    return TweenHandle(this, slot, s.generation);
}

void TweenEngine::update(float dt) {
    // A nested update from inside a tween callback would walk the list twice in one frame.
    if (impl_->busy) return;
    impl_->pass(nonNegative(dt));
}

int TweenEngine::kill(const std::string& id) {
    if (id.empty()) return 0;
    return impl_->killWhere([&](const Running& r) { return impl_->slots[r.slot].id == id; });
}

int TweenEngine::kill(int id) {
    return impl_->killWhere([&](const Running& r) {
        const Slot& s = impl_->slots[r.slot];
        return s.hasIntId && s.intId == id;
    });
}

int TweenEngine::killTarget(const Object& target) { return impl_->killTargets(target.id(), target.id()); }

int TweenEngine::killTarget(const GameObject& target) {
    return impl_->killTargets(target.id(), target.transform().id());
}

int TweenEngine::complete(const std::string& id, bool withCallbacks) {
    if (id.empty()) return 0;
    return impl_->completeWhere([&](const Running& r) { return impl_->slots[r.slot].id == id; }, withCallbacks);
}

int TweenEngine::complete(int id, bool withCallbacks) {
    return impl_->completeWhere(
        [&](const Running& r) {
            const Slot& s = impl_->slots[r.slot];
            return s.hasIntId && s.intId == id;
        },
        withCallbacks);
}

void TweenEngine::clear() { impl_->clear(); }

size_t TweenEngine::activeCount() const { return impl_->live; }

TweenHandle& TweenHandle::onComplete(std::function<void()> f) {
    if (Slot* s = engine_ ? engine_->impl_->liveSlot(slot_, gen_) : nullptr) s->onComplete = std::move(f);
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> f) {
    if (Slot* s = engine_ ? engine_->impl_->liveSlot(slot_, gen_) : nullptr) {
        engine_->impl_->hasOnUpdate[slot_] = f ? 1 : 0;
        s->onUpdate = std::move(f);
    }
    return *this;
}

TweenHandle& TweenHandle::setId(std::string id) {
    if (Slot* s = engine_ ? engine_->impl_->liveSlot(slot_, gen_) : nullptr) s->id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::setId(int id) {
    if (Slot* s = engine_ ? engine_->impl_->liveSlot(slot_, gen_) : nullptr) {
        s->intId = id;
        s->hasIntId = true;
    }
    return *this;
}

bool TweenHandle::alive() const { return engine_ && engine_->impl_->isLive(slot_, gen_); }

}  // namespace ts
