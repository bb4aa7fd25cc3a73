#include "platform/Object.h"

namespace ts {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 reserved for "empty"
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

ObjectId ObjectRegistry::add(Object* o) {
    Table& t = table();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    Slot& s = t.slots[slot];
    s.object = o;
    ++s.generation;
    ++t.live;
    return {slot, s.generation};
}

void ObjectRegistry::remove(ObjectId id) {
    Table& t = table();
    if (id.slot == 0 || id.slot >= t.slots.size()) return;
    Slot& s = t.slots[id.slot];
    if (s.generation != id.generation || !s.object) return;
    s.object = nullptr;
    t.freeSlots.push_back(id.slot);
    --t.live;
}

Object* ObjectRegistry::find(ObjectId id) {
    Table& t = table();
    if (id.slot == 0 || id.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t ObjectRegistry::liveCount() { return table().live; }

Object::Object() : id_(ObjectRegistry::add(this)) {
    static uint64_t made = 0;
    serial_ = ++made;
}
Object::~Object() { ObjectRegistry::remove(id_); }

}  // namespace ts
