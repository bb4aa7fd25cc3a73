#pragma once
// Base of everything that lives in a scene, and the weak handle that refers to it.
// Handles are slot + generation ids into one registry, so a handle to a destroyed
// object reads empty instead of dangling.
#include <cstdint>
#include <string>
#include <vector>

namespace ts {

struct ObjectId {
    uint32_t slot = 0;        // 0 is never used: a default id is empty
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object;

// Process-wide table of live objects. Slots are recycled with a new generation.
class ObjectRegistry {
public:
    static ObjectId add(Object* o);
    static void remove(ObjectId id);
    static Object* find(ObjectId id);
    static size_t liveCount();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // Order of creation, never reused: ties between objects are broken by it, so the game
    // plays the same whatever was made and destroyed before (slots are recycled).
    uint64_t serial() const { return serial_; }

private:
    ObjectId id_;
    uint64_t serial_;
};

// Weak handle: get() returns nullptr once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : id_(o.id()) {}

    T* get() const { return static_cast<T*>(ObjectRegistry::find(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

private:
    ObjectId id_;
};

}  // namespace ts
