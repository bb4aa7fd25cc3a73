#pragma once
// The portrait canvas the UI is laid out on, scaled to fit any screen.
namespace ts {

struct Canvas {
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
};

}  // namespace ts
