#pragma once
// Base of everything that lives in a scene, and the weak handle that refers to it.
// Handles are slot + generation ids into one registry, so a handle to a destroyed
// object reads empty instead of dangling.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DebugStop.h"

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
    // Inline: every weak handle read and every tween's frame comes through here.
    static Object* find(ObjectId id) {
        if (id.slot >= count_) return nullptr;
        const Slot& s = slots_[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static size_t liveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    struct Table;
    static Table& table();
    // A view of the table's storage (Object.cpp owns it). Plain pointer and count, set before
    // any object exists, so a lookup needs no guard for the table's construction. Slot 0 stays
    // empty with generation 0: the default id finds nothing.
    static inline const Slot* slots_ = nullptr;
    static inline uint32_t count_ = 0;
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

// The stop of a read through a handle with no object: `reader` is the compiler's name of the
// read (it names the type), `id` the handle's (0 for a handle never set).
[[noreturn]] void stopAtEmptyRef(const char* reader, ObjectId id);

// Weak handle: get() returns nullptr once the object is gone; test it (or bool) where the
// object may be gone. A read through -> or * of an empty handle stops a debug build.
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
    T* operator->() const { return read(__PRETTY_FUNCTION__); }
    T& operator*() const { return *read(__PRETTY_FUNCTION__); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

private:
    T* read(const char* reader) const {
        T* p = get();
        if (kStopOnEmptyHandles && !p) stopAtEmptyRef(reader, id_);
        return p;
    }

    ObjectId id_;
};

}  // namespace ts
