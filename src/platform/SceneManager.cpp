/*
 * Keeps objects and behaviours in creation order and drives them from attachment to destruction.
 * Activation runs onCreate and onEnable at once and queues onStart for runStarts. Destroying
 * empties a slot without moving the others, so the positions held in sceneSlot_, listSlot_ and
 * withMoment_ stay good until sweepDestroyed compacts the lists and renumbers them. A requested
 * load waits in pendingLoad_ for processPendingLoad, which clears the roots that are not
 * persistent, builds the scene with building_ set, and only then activates the new behaviours.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/DebugLog.h"

namespace ts {

namespace {
// One counter serves every manager in the process. It goes up before it is returned, so the first
// serial is 1 and 0 can stand for no load yet.
uint64_t nextLoadSerial() {
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

SceneManager::SceneManager() : loadSerial_(nextLoadSerial()) {}

SceneManager::~SceneManager() { unloadAll(); }

void SceneManager::unloadAll() {
    // Everything goes, persistent objects too. By index: a destroy moment may make objects,
    // and those go as well.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (GameObject* go = objects_[i].get(); go && !go->transform().parent()) destroyTree(*go);
    objects_.clear();
    behaviours_.clear();
    needStart_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayed_.clear();
    momentsStale_ = true;
    active_ = -1;
}

void SceneManager::registerScene(int buildIndex, std::string name, SceneBuilder build) {
    // Registering index 5 in a list of 2 makes it 6 long; the skipped places have an empty build,
    // which loadSceneNow refuses.
    if (buildIndex >= static_cast<int>(scenes_.size())) scenes_.resize(buildIndex + 1);
    scenes_[buildIndex] = {std::move(name), std::move(build)};
}

void SceneManager::loadScene(int buildIndex) { pendingLoad_ = buildIndex; }

void SceneManager::processPendingLoad() {
    if (pendingLoad_ < 0) return;
    const int index = pendingLoad_;
    // Reset before the load runs, so a loadScene call made by the builder or an onCreate stays
    // pending for the next call instead of being wiped.
    pendingLoad_ = -1;
    loadSceneNow(index);
}

void SceneManager::clearScene() {
    // Roots are gathered first, because an onDestroy may create objects and grow objects_ under
    // the loop. Only the root's persistent flag counts: a persistent child of an ordinary root
    // goes with it.
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (go && !go->transform().parent() && !go->persistent()) roots.push_back(go.get());
    for (GameObject* r : roots) destroyTree(*r);
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayed_.clear();
    sweepDestroyed();
}

void SceneManager::loadSceneNow(int buildIndex) {
    // Checked before clearScene, so a refused index leaves the current scene as it was.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size()) || !scenes_[buildIndex].build) {
        Log().error("Scene " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    clearScene();
    active_ = buildIndex;
    loadSerial_ = nextLoadSerial();
    // What outlived the clearing lies below this index. The walk after the build may meet a
    // behaviour that was attached by another's onCreate and has activated itself already; created_
    // and enableNotified_ keep its moments from running twice.
    const size_t firstNew = behaviours_.size();
    building_ = true;
    scenes_[buildIndex].build();
    building_ = false;
    // Creation moments run once the whole scene exists, in creation order.
    for (size_t i = firstNew; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i].behaviour; b && b->enabled() && b->gameObject().activeInHierarchy())
            activate(*b);
}

GameObject& SceneManager::create(StringArg name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(name.c_str()));
    GameObject& ref = *go;
    ref.sceneSlot_ = objects_.size();
    objects_.push_back(std::move(go));
    // keepWorld is false: the new object keeps its default local pose and so appears at its
    // parent's.
    if (parent) ref.transform().setParent(parent, false);
    return ref;
}

void SceneManager::onBehaviourAttached(Behaviour& b) {
    b.listSlot_ = behaviours_.size();
    behaviours_.push_back({&b, b.moments_});
    momentsStale_ = true;
    if (!building_ && b.enabled() && b.gameObject().activeInHierarchy()) activate(b);
}

void SceneManager::onBehaviourDetached(Behaviour& b) {
    if (b.listSlot_ < behaviours_.size() && behaviours_[b.listSlot_].behaviour == &b) {
        // Emptied, not erased: a walk may be under way and withMoment_ holds positions in this
        // list. Walks skip empty entries, so the index need not be marked stale here.
        behaviours_[b.listSlot_].behaviour = nullptr;
        dirty_ = true;
    }
}

void SceneManager::onMomentsChanged(Behaviour& b) {
    if (b.listSlot_ < behaviours_.size() && behaviours_[b.listSlot_].behaviour == &b) {
        behaviours_[b.listSlot_].moments = b.moments_;
        momentsStale_ = true;
    }
}

// A walk finds a moment's list at moment >> 1.
static_assert(Behaviour::Moments::step == 1 && Behaviour::Moments::update == 2 && Behaviour::Moments::afterFrame == 4);

// Scans in list order, so each moment's list keeps attach order. A behaviour with step and
// afterFrame has moments 1 + 4 = 5 and goes into lists 0 and 2.
void SceneManager::indexMoments() {
    for (auto& list : withMoment_) list.clear();
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        const Entry& e = behaviours_[i];
        if (!e.behaviour) continue;
        for (uint8_t m = 0; m < 3; ++m)
            if (e.moments & (1u << m)) withMoment_[m].push_back(static_cast<uint32_t>(i));
    }
    momentsStale_ = false;
}

void SceneManager::activate(Behaviour& b) {
    if (building_) return;
    if (!b.created_) {
        // Set before the call, so an activation from inside onCreate cannot run onCreate again.
        b.created_ = true;
        b.onCreate();
        // onCreate may have switched the object off or destroyed it
        if (!b.enabled() || !b.gameObject().activeInHierarchy()) return;
    }
    if (!b.enableNotified_) {
        b.enableNotified_ = true;
        b.onEnable();
    }
    // A behaviour switched off and on before its start is queued twice; runStarts tests started_,
    // so onStart still runs once.
    if (!b.started_) needStart_.push_back(Ref<Behaviour>(&b));
}

void SceneManager::deactivate(Behaviour& b) {
    // onDisable answers only an earlier onEnable. The flag is cleared before the call, so a nested
    // deactivation does nothing.
    if (!b.created_ || !b.enableNotified_) return;
    b.enableNotified_ = false;
    b.onDisable();
}

void SceneManager::runStarts() {
    // Starts may create objects that need starting too: walk by index.
    for (size_t i = 0; i < needStart_.size(); ++i) {
        Behaviour* b = needStart_[i].get();
        // A behaviour that is inactive now is passed over but stays queued, since the erase below
        // drops only dead and started ones; it starts in a later call once active.
        if (!b || b->started_ || !b->isActiveAndEnabled() || b->gameObject().pendingDestroy_) continue;
        b->started_ = true;
        b->onStart();
    }
    needStart_.erase(std::remove_if(needStart_.begin(), needStart_.end(),
                                    [](const Ref<Behaviour>& r) {
                                        Behaviour* b = r.get();
                                        return !b || b->started_;
                                    }),
                     needStart_.end());
}

void SceneManager::destroy(GameObject& go, float delaySeconds) {
    if (go.pendingDestroy_) return;
    // Until the delay runs out the object is not marked pending, so it still acts, is still found,
    // and can be destroyed sooner by another call.
    if (delaySeconds > 0) {
        delayed_.push_back({Ref<GameObject>(&go), delaySeconds});
        return;
    }
    go.pendingDestroy_ = true;
    go.refreshHierarchy();
    destroyQueue_.push_back(Ref<GameObject>(&go));
}

void SceneManager::destroy(Component& c) {
    // A Transform is not removed on its own; the request is ignored.
    if (c.as<Transform>()) return;
    componentDestroyQueue_.push_back(Ref<Component>(&c));
}

void SceneManager::destroyImmediate(GameObject& go) { destroyTree(go); }

void SceneManager::destroyImmediate(Component& c) {
    if (auto* b = c.as<Behaviour>()) {
        deactivate(*b);
        if (b->created_) b->onDestroy();
    }
    c.gameObject().detach(c);
}

void SceneManager::tickDelayedDestroys(float dt) {
    for (auto& d : delayed_) {
        // With a delay of 0.5 and steps of 0.2, remaining goes 0.3, 0.1, -0.1, so the third tick
        // queues the destroy.
        d.remaining -= dt;
        if (d.remaining <= 0)
            if (GameObject* go = d.target.get()) destroy(*go);
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [](const DelayedDestroy& d) { return d.remaining <= 0 || !d.target; }),
                   delayed_.end());
}

void SceneManager::destroyTree(GameObject& root) {
    // Lists each parent before its children. A root with children A and B, where A has child C,
    // gives root, B, A, C; walked backwards below, that is C, A, B, root.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        for (Transform* ch : g->transform().children()) stack.push_back(&ch->gameObject());
    }
    for (GameObject* g : tree) {
        g->pendingDestroy_ = true;
        if (!g->doomed_) {  // the whole tree goes, so every ancestor in it is doomed too
            g->doomed_ = true;
            g->transform_->standingChanged();
        }
        for (auto& c : g->components_)
            if (auto* b = c->as<Behaviour>()) {
                deactivate(*b);
                if (b->created_) b->onDestroy();
            }
    }
    // Children before parents, so each parent's child list shrinks as we go.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* g = *it;
        // The entries in behaviours_ are plain pointers, so they are emptied before the reset
        // below deletes the object that owns the behaviours.
        for (auto& c : g->components_)
            if (auto* b = c->as<Behaviour>()) onBehaviourDetached(*b);
        if (g->sceneSlot_ < objects_.size() && objects_[g->sceneSlot_].get() == g) objects_[g->sceneSlot_].reset();
        dirty_ = true;
    }
}

void SceneManager::sweepDestroyed() {
    // Destroys asked for during the sweep (from onDestroy) join this same sweep.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i)
        if (Component* c = componentDestroyQueue_[i].get()) destroyImmediate(*c);
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
        if (GameObject* go = destroyQueue_[i].get()) destroyTree(*go);
    destroyQueue_.clear();
    if (dirty_) {
        // Only here do positions change. The order is kept, so with slot 1 empty the object in
        // slot 2 moves to 1; both kinds of slot are then rewritten to match.
        objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i].behaviour->listSlot_ = i;
        dirty_ = false;
        momentsStale_ = true;
    }
}

GameObject* SceneManager::findWithTag(const std::string& tag) const {
    for (const auto& go : objects_)
        if (go && !go->pendingDestroy_ && go->tag() == tag && go->activeInHierarchy()) return go.get();
    return nullptr;
}

std::vector<GameObject*> SceneManager::findGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (go && !go->pendingDestroy_ && go->tag() == tag && go->activeInHierarchy()) out.push_back(go.get());
    return out;
}

GameObject* SceneManager::findByName(const std::string& name) const {
    for (const auto& go : objects_)
        if (go && !go->pendingDestroy_ && go->name() == name) return go.get();
    return nullptr;
}

void SceneManager::broadcastFocus(bool focused) {
    forEachBehaviour([focused](Behaviour& b) { b.onFocus(focused); });
}

void SceneManager::broadcastQuit() {
    forEachBehaviour([](Behaviour& b) { b.onQuit(); });
}

}  // namespace ts
