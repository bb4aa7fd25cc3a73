#pragma once
// A burst of small particles; emit() adds to the burst the renderer plays out. On an object
// with a UiRect the burst springs from the rect's centre over the UI.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace ts {

class ParticleSystem final : public Component {
public:
    glm::vec4 color{1.0f, 0.9f, 0.3f, 1.0f};
    int burstCount = 12;        // particles per play()
    float lifetime = 0.6f;
    float speed = 3.0f;
    float size = 0.15f;

    void emit(int count) { emitted_ += count; pending_ += count; }
    void play() { emit(burstCount); }
    int emittedTotal() const { return emitted_; }
    // The renderer takes what was emitted since it last looked.
    int takePending() { int p = pending_; pending_ = 0; return p; }

private:
    int emitted_ = 0;
    int pending_ = 0;
};

}  // namespace ts
