/*
 * Holds the table behind the weak handles. An Object takes a slot when constructed and gives it
 * back when destroyed, and an id matches only while its slot still has the same generation.
 */
#include "platform/Object.h"

namespace ts {

void stopAtEmptyRef(const char* reader, ObjectId id) {
    debugStop(std::string(reader) + ": " +
              (id.slot == 0 ? std::string("the handle was never set")
                            : "its object (slot " + std::to_string(id.slot) + ", generation " +
                                  std::to_string(id.generation) + ") is gone") +
              "; test the handle before reading through it");
}

struct ObjectRegistry::Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 reserved for "empty"
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

ObjectRegistry::Table& ObjectRegistry::table() {
    static Table t;
    return t;
}

ObjectId ObjectRegistry::add(Object* o) {
    Table& t = table();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        // push_back may have moved the storage, so the view that find() reads is set again.
        slots_ = t.slots.data();
        count_ = static_cast<uint32_t>(t.slots.size());
    }
    Slot& s = t.slots[slot];
    s.object = o;
    // A slot first used has generation 1, and its next object gets 2, so an old handle with 1
    // finds nothing.
    ++s.generation;
    ++t.live;
    return {slot, s.generation};
}

void ObjectRegistry::remove(ObjectId id) {
    Table& t = table();
    if (id.slot == 0 || id.slot >= t.slots.size()) return;
    Slot& s = t.slots[id.slot];
    // A stale id, or one already removed, must not free a slot twice or evict its new object.
    if (s.generation != id.generation || !s.object) return;
    s.object = nullptr;
    t.freeSlots.push_back(id.slot);
    --t.live;
}

size_t ObjectRegistry::liveCount() { return table().live; }

Object::Object() : id_(ObjectRegistry::add(this)) {
    static uint64_t made = 0;
    serial_ = ++made;
}
Object::~Object() { ObjectRegistry::remove(id_); }

}  // namespace ts
