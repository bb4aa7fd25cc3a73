#pragma once
// The children that the rules reach by their place under an object, named once. The scene
// builds each object with these children in these places (and the designers' templates
// keep them there); a rule asks for the slot, never for a bare index.
#include <cstddef>

#include "platform/GameObject.h"
#include "platform/Transform.h"

struct ChildSlot {
    std::size_t index;
};

namespace ChildSlots {

inline constexpr ChildSlot AtmDropPoint{0};   // an ATM: where a deposited bill flies to
inline constexpr ChildSlot AtmSparks{0};      // an ATM's glow: the particles that burst with it
inline constexpr ChildSlot HandMoney{2};      // the character: the wad put away while it sits
inline constexpr ChildSlot Label{0};          // a stage indicator, the finish money badge: its text
inline constexpr ChildSlot GoldLook{0};       // a factory money item: its look after the first exchange
inline constexpr ChildSlot GemLook{1};        // ... and after the second

}  // namespace ChildSlots

// The child in `slot`, or null when the object has no child there.
inline ts::Transform* slotIn(const ts::Transform& parent, ChildSlot slot) {
    return slot.index < parent.childCount() ? &parent.child(slot.index) : nullptr;
}

// The component T on the child in `slot`, or null.
template <class T>
T* slotComponent(const ts::Transform& parent, ChildSlot slot) {
    ts::Transform* child = slotIn(parent, slot);
    return child ? child->gameObject().getComponent<T>() : nullptr;
}
