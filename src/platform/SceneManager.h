#pragma once
// Owns every GameObject, runs the behaviours' moments, loads scenes by build index.
// Destroy is deferred to the end of the frame; scene loads happen after that.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace ts {

class SceneManager {
public:
    using SceneBuilder = std::function<void()>;  // creates the scene's objects

    SceneManager();
    ~SceneManager();

    void registerScene(int buildIndex, std::string name, SceneBuilder build);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    int activeSceneIndex() const { return active_; }
    // Requests a load; it happens at the end of the current frame.
    void loadScene(int buildIndex);
    // Loads at once (start-up and tests, never from inside a frame).
    void loadSceneNow(int buildIndex);
    bool loadPending() const { return pendingLoad_ >= 0; }
    // Tells scene loads apart: a new value for every load and every scene manager of the
    // process, so what is kept per scene (the wiring reports) starts afresh with each.
    uint64_t loadSerial() const { return loadSerial_; }
    void processPendingLoad();
    // Every object goes, persistent ones too, with its disable and destroy moments: the engine
    // calls it first at its end, so those moments still find every module whole.
    void unloadAll();

    GameObject& create(StringArg name, Transform* parent);
    void destroy(GameObject& go, float delaySeconds = 0.0f);
    void destroy(Component& c);
    void destroyImmediate(GameObject& go);
    void destroyImmediate(Component& c);

    template <class T>
    T* findObjectOfType() const {
        for (const auto& go : objects_)
            if (go && !go->pendingDestroy_ && go->activeInHierarchy())
                if (auto* t = go->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& go : objects_)
            if (go && !go->pendingDestroy_ && go->activeInHierarchy())
                for (const auto& c : go->components())
                    if (auto* t = c->template as<T>()) out.push_back(t);
        return out;
    }
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag) const;
    // By name, inactive objects included (first in creation order).
    GameObject* findByName(const std::string& name) const;
    // Every live object in creation order (the renderer walks the roots from here).
    template <class F>
    void forEachObject(F&& f) const {
        for (const auto& go : objects_)
            if (go && !go->pendingDestroy_) f(*go);
    }

    // Frame loop entry points.
    void runStarts();
    void tickDelayedDestroys(float dt);
    void sweepDestroyed();
    // Every started behaviour that can act, in attach order; with a moment (one bit of
    // Behaviour::Moments), only those whose class overrides it: the others' moment is empty.
    template <class F>
    void forEachBehaviour(F&& f, uint8_t moment = 0) {
        // A walk from inside a walk leaves the lists as they are and looks at every behaviour.
        if (moment && momentsStale_ && !walking_) indexMoments();
        const std::vector<uint32_t>* list = moment && !momentsStale_ ? &withMoment_[moment >> 1] : nullptr;
        // Index walk: behaviours added meanwhile run from the next frame.
        const size_t n = list ? list->size() : behaviours_.size();
        ++walking_;
        for (size_t k = 0; k < n; ++k) {
            const Entry e = behaviours_[list ? (*list)[k] : k];
            if (!e.behaviour || (moment && !(e.moments & moment))) continue;
            Behaviour& b = *e.behaviour;
            const GameObject& go = b.gameObject();
            if (b.started_ && !go.pendingDestroy_ && b.enabled() && go.activeInHierarchy()) f(b);
        }
        --walking_;
    }
    void broadcastFocus(bool focused);
    void broadcastQuit();

    // Behaviour registration, called by GameObject.
    void onBehaviourAttached(Behaviour& b);
    void onBehaviourDetached(Behaviour& b);
    void onMomentsChanged(Behaviour& b);
    void activate(Behaviour& b);    // object became active: create/enable as due
    void deactivate(Behaviour& b);  // object became inactive
    bool building() const { return building_; }

private:
    struct SceneEntry {
        std::string name;
        SceneBuilder build;
    };
    struct DelayedDestroy {
        Ref<GameObject> target;
        float remaining;
    };
    // The moments beside the pointer, so a walk for one moment skips the others unread.
    struct Entry {
        Behaviour* behaviour;
        uint8_t moments;
        bool operator==(std::nullptr_t) const { return !behaviour; }
    };
    void destroyTree(GameObject& go);
    void clearScene();
    void indexMoments();

    std::vector<SceneEntry> scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Entry> behaviours_;
    // For each frame moment (step, update, after frame), where in behaviours_ the behaviours
    // that have it are, in order: a walk visits those alone. Made again after the list changed.
    std::vector<uint32_t> withMoment_[3];
    bool momentsStale_ = true;
    int walking_ = 0;
    std::vector<Ref<Behaviour>> needStart_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayed_;
    uint64_t loadSerial_;
    int active_ = -1;
    int pendingLoad_ = -1;
    bool building_ = false;
    bool dirty_ = false;
};

// The running engine's SceneManager (platform/Engine.cpp).
SceneManager& Scenes();

}  // namespace ts
