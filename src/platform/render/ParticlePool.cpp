/*
 * Spawns, moves and retires particles in the packed front of a fixed array: slots below live_ are
 * in use, the rest are free. burst() fills slots from live_ on and, given an age, runs advance()
 * over just those, while update() runs it over all live ones. Removal reorders the array, so an
 * index does not stay with one particle.
 */
#include "platform/render/ParticlePool.h"

#include <algorithm>
#include <iterator>
#include <glm/gtc/constants.hpp>

#include "platform/render/ParticleSystem.h"

namespace ts {

namespace {
constexpr float kGravity = -7.0f;
constexpr float kDrag = 1.2f;
constexpr float kStep = 1.0f / 30.0f;
// Bright enough to read over a dark panel: gold, pink, sky blue, lime, white.
constexpr glm::vec4 kParty[] = {{1.0f, 0.82f, 0.2f, 1.0f}, {1.0f, 0.4f, 0.62f, 1.0f}, {0.35f, 0.78f, 1.0f, 1.0f},
                                {0.55f, 0.95f, 0.35f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
}  // namespace

ParticlePool::ParticlePool(size_t capacity, float unitsPerMetre) : pool_(capacity), unit_(unitsPerMetre) {}

float ParticlePool::random01() {
    // Xorshift: a nonzero seed never becomes zero, where it would stick.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticlePool::burst(const glm::vec3& origin, const ParticleSystem& s, int count, float age) {
    const size_t first = live_;
    for (int i = 0; i < count && live_ < pool_.size(); ++i) {
        const float a = random01() * glm::two_pi<float>();
        const float up = 0.35f + 0.65f * random01();
        // Makes the direction unit length: up 0.6 gives out 0.8.
        const float out = std::sqrt(1.0f - up * up);
        Particle& p = pool_[live_++];
        p.position = origin;
        p.velocity = glm::vec3(std::cos(a) * out, up, std::sin(a) * out) * s.speed * unit_ * (0.6f + 0.6f * random01());
        // The offset keeps three draws of 0.5 from normalising a zero vector.
        p.axis = glm::normalize(glm::vec3(random01() - 0.5f, random01() - 0.5f, random01() - 0.5f) + glm::vec3(1e-3f));
        const glm::vec4 base = s.confetti ? kParty[static_cast<size_t>(random01() * std::size(kParty)) % std::size(kParty)]
                                          : s.color;
        p.color = base * glm::vec4(glm::vec3(0.85f + 0.3f * random01()), s.color.a);
        p.age = 0.0f;
        // The floor keeps life above zero, as currentSize() divides by it.
        p.life = std::max(s.lifetime, 0.05f) * (0.7f + 0.6f * random01());
        p.size = s.size * unit_ * (0.7f + 0.6f * random01());
        p.spin = (random01() - 0.5f) * 14.0f;
    }
    if (age > 0.0f) advance(first, age);
}

void ParticlePool::update(float dt) { advance(0, dt); }

void ParticlePool::advance(size_t first, float dt) {
    // A dt of 0.05 runs as steps of 1/30 and about 0.017.
    for (float left = dt; left > 0.0f && live_ > first; left -= kStep) {
        const float step = std::min(left, kStep);
        for (size_t i = first; i < live_;) {
            Particle& p = pool_[i];
            p.age += step;
            if (p.age >= p.life) {
                p = pool_[--live_];  // swap-remove keeps the live ones packed
                // i stays put: the particle moved in has not had this step yet.
                continue;
            }
            p.velocity.y += kGravity * unit_ * step;
            p.velocity *= std::max(0.0f, 1.0f - kDrag * step);
            p.position += p.velocity * step;
            ++i;
        }
    }
}

float ParticlePool::currentSize(const Particle& p) {
    const float t = p.age / p.life;
    // At t = 0.8 half the size is left.
    return p.size * (t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f);
}

}  // namespace ts
