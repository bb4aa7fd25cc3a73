#pragma once
// Burst particles in one preallocated pool: spawning, ageing and drawing never allocate.
// When the pool is full, new particles are dropped rather than old ones cut short.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace ts {

class ParticleSystem;

struct Particle {
    glm::vec3 position, velocity, axis;
    glm::vec4 color;
    float age, life, size, spin;
};

class ParticlePool {
public:
    // `unitsPerMetre` scales speeds, sizes and gravity: 1 in the world, canvas units for the UI.
    explicit ParticlePool(size_t capacity = 4096, float unitsPerMetre = 1.0f);

    // `count` particles of `settings` from `origin`, scattered up and outward, `age` seconds
    // into their lives (a burst drawn late has moved on, or is over).
    void burst(const glm::vec3& origin, const ParticleSystem& settings, int count, float age = 0.0f);
    void update(float dt);
    void clear() { live_ = 0; }

    size_t size() const { return live_; }
    size_t capacity() const { return pool_.size(); }
    const Particle& operator[](size_t i) const { return pool_[i]; }
    // Size now: full, then shrinking to nothing over the last part of its life.
    static float currentSize(const Particle& p);

private:
    float random01();
    // Ages the particles from index `first` on by `dt`, in steps short enough that a long
    // gap between pictures moves them as frame after frame would.
    void advance(size_t first, float dt);

    std::vector<Particle> pool_;
    size_t live_ = 0;
    float unit_;
    uint32_t seed_ = 0x9e3779b9u;  // own sequence: drawing must not move the game's random numbers
};

}  // namespace ts
