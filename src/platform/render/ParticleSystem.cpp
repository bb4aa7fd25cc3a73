#include "platform/render/ParticleSystem.h"

#include "platform/Engine.h"
#include "platform/GameTime.h"

namespace ts {

void ParticleSystem::emit(int count) {
    emitted_ += count;
    pending_ += count;
    if (Engine::exists()) emittedAt_ = Time().time();
}

}  // namespace ts
