#pragma once
// Reading what the scene wires. A field the scene is meant to set (an object, a prefab, a
// sprite name) is read through `wired`: when the scene never set it, the read logs the error
// "Scene reference not set: <owner>.<field>" once per owner and field in each scene load, and
// reads empty, so the caller goes on without it. An object that was set and has since been
// destroyed reads empty without a word: that is the game's doing, not a wiring fault.
#include <string>
#include <string_view>

#include "platform/Object.h"

namespace ts {

class Prefab;

// The report itself, for a reference that has no field to read through `wired`.
void reportUnwired(std::string_view owner, std::string_view field);

template <class T>
T* wired(const Ref<T>& ref, std::string_view owner, std::string_view field) {
    if (ref.id() == ObjectId{}) {
        reportUnwired(owner, field);
        return nullptr;
    }
    return ref.get();
}

const Prefab* wired(const Prefab* prefab, std::string_view owner, std::string_view field);
// A sprite or content name: empty is unset.
const std::string& wired(const std::string& name, std::string_view owner, std::string_view field);

}  // namespace ts
