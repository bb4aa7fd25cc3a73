#pragma once
// The single-instance accessor of every scene manager: finds the manager in the scene,
// or creates one named "<Type> (Singleton)" that survives loads. After the app has
// begun to quit it refuses, with a warning, and answers null.
#include <mutex>

#include "platform/DebugLog.h"
#include "platform/DebugStop.h"
#include "platform/SceneManager.h"
#include "services/TypeName.h"

// What Instance() answers: the manager, to test or keep as a T*. A read through it (-> or *)
// while it is null, after quit, stops a debug build with the manager's name; release builds
// read the null as before.
template <class T>
class InstancePtr {
public:
    InstancePtr(T* p) : p_(p) {}
    operator T*() const { return p_; }
    T* operator->() const { return read(); }
    T& operator*() const { return *read(); }

private:
    T* read() const {
        if (ts::kStopOnEmptyHandles && !p_)
            ts::debugStop(typeName<T>() +
                          "::Instance() is null (the app is quitting); test it before reading through it");
        return p_;
    }

    T* p_;
};

template <class T>
class Singleton : public ts::Behaviour {
public:
    static InstancePtr<T> Instance() {
        if (m_ShuttingDown) {
            ts::Log().warning("[Singleton] Instance '" + typeName<T>() + "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard<std::mutex> lock(m_Lock);
        if (!m_Instance) {
            m_Instance = ts::Scenes().findObjectOfType<T>();
            if (!m_Instance) {
                ts::GameObject& go = ts::GameObject::create(typeName<T>() + " (Singleton)");
                m_Instance = &go.addComponent<T>();
                go.keepAcrossLoads();
            }
        }
        return m_Instance.get();
    }

    // The one in the scene, or null: never creates. For code that also runs where the
    // manager's scene is not loaded (the ad glue, automation, the bot), where Instance()
    // would leave a stray manager behind that outlives the scene.
    static T* Existing() {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (!m_Instance) m_Instance = ts::Scenes().findObjectOfType<T>();
        return m_Instance.get();
    }

    void onQuit() override { m_ShuttingDown = true; }

protected:
    static inline bool m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline ts::Ref<T> m_Instance;
};
