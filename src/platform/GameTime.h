#pragma once
// Frame time: scaled and unscaled, time scale, target frame rate, fixed physics step.
#include <cstdint>

namespace ts {

class GameTime {
public:
    static constexpr float kFixedStep = 0.02f;

    // Starts a frame that lasted `unscaledDt` seconds of real (or simulated) time.
    void beginFrame(float unscaledDt);

    float deltaTime() const { return delta_; }            // scaled
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return time_; }                 // scaled game time since start
    double unscaledTime() const { return unscaledTime_; }
    uint64_t frameCount() const { return frame_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // The app lost focus: scaled time stands still whatever the scale, which it keeps for the
    // return. Unscaled time goes on (scripts' waits, the ad SDK's own clock).
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // The window and the page draw a picture every this many frames (1: each one); the game
    // itself, its sounds and haptics still run every frame. A screen that mostly holds still
    // asks for 2, to spare the battery.
    int renderFrameInterval() const { return renderInterval_; }
    void setRenderFrameInterval(int frames) { renderInterval_ = frames < 1 ? 1 : frames; }
    bool drawsThisFrame() const { return frame_ % static_cast<uint64_t>(renderInterval_) == 0; }

    // Physics steps due this frame, by a scaled-time accumulator.
    int takeFixedSteps();

private:
    float delta_ = 0, unscaledDelta_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    double accumulator_ = 0;
    uint64_t frame_ = 0;
    float timeScale_ = 1.0f;
    bool paused_ = false;
    int targetFrameRate_ = -1;
    int renderInterval_ = 1;
};

// The running engine's GameTime (platform/Engine.cpp).
GameTime& Time();

}  // namespace ts
