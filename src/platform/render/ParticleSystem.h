#pragma once
// A burst of small particles; emit() adds to the burst the renderer plays out. On an object
// with a UiRect the burst springs from the rect's centre over the UI. Bursts live in game
// time: one drawn late (offscreen pictures are drawn only when asked for) has lived since it
// was emitted, so a burst long over by then is not drawn at all.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace ts {

class ParticleSystem final : public Component {
public:
    glm::vec4 color{1.0f, 0.9f, 0.3f, 1.0f};
    bool confetti = false;      // each particle takes one of a few bright party colours instead
    int burstCount = 12;        // particles per play()
    float lifetime = 0.6f;
    float speed = 3.0f;
    float size = 0.15f;

    void emit(int count);
    void play() { emit(burstCount); }
    int emittedTotal() const { return emitted_; }
    // The renderer takes what was emitted since it last looked, and when (game time) the
    // last of it was emitted.
    int takePending() { int p = pending_; pending_ = 0; return p; }
    double emittedAt() const { return emittedAt_; }

private:
    int emitted_ = 0;
    int pending_ = 0;
    double emittedAt_ = 0.0;
};

}  // namespace ts
