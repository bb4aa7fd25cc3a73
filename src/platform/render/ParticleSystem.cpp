/*
 * Tallies emitted particles and, when an engine exists, stamps the latest emit's game time.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/EngineExists.h"
#include "platform/GameTime.h"

namespace ts {

void ParticleSystem::emit(int count) {
    emitted_ += count;
    pending_ += count;
    if (EngineExists()) emittedAt_ = Time().time();
}

}  // namespace ts
