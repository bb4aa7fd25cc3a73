/*
 * Registers bodies with the engine's physics while they live.
 */
#include "platform/Rigidbody.h"

#include "platform/Engine.h"

namespace ts {

Rigidbody::Rigidbody() { Engine::get().physics().addBody(*this); }
Rigidbody::~Rigidbody() {
    // The engine may be gone before the body.
    if (Engine::exists()) Engine::get().physics().removeBody(*this);
}

}  // namespace ts
