#pragma once
// One pointer (mouse or first touch): pressed / held / released this frame and position.
// Backends queue events; they take effect at the next frame's start.
// A press that starts on a UI control belongs to the UI: the dispatcher claims it and
// the game-facing queries read false for it until after its release, so a tap on a
// button never steers. Position stays visible either way.
#include <glm/vec2.hpp>
#include <vector>

namespace ts {

class PointerInput {
public:
    // Backend side. Positions in pixels, origin bottom-left.
    void queuePress(glm::vec2 px);
    void queueMove(glm::vec2 px);
    void queueRelease();
    void setScreenSize(int w, int h) { width_ = w; height_ = h; }

    void beginFrame();

    // Game side.
    bool pressedThisFrame() const { return pressed_ && !claimed_; }
    bool releasedThisFrame() const { return released_ && !claimed_; }
    bool held() const { return held_ && !claimed_; }
    glm::vec2 position() const { return pos_; }   // pixels
    glm::vec2 fraction() const { return {pos_.x / width_, pos_.y / height_}; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // UI side: every press, claimed or not.
    bool rawPressedThisFrame() const { return pressed_; }
    bool rawReleasedThisFrame() const { return released_; }
    bool rawHeld() const { return held_; }
    // Takes the current press for the UI, up to and including its release.
    void claimForUi() { claimed_ = pressed_ || held_; }
    bool claimedByUi() const { return claimed_; }

private:
    enum class Kind { Press, Move, Release };
    struct Event { Kind kind; glm::vec2 px; };
    std::vector<Event> queue_;
    glm::vec2 pos_{0, 0};
    bool pressed_ = false, released_ = false, held_ = false;
    bool claimed_ = false;
    int width_ = 1080, height_ = 1920;
};

// The running engine's PointerInput (platform/Engine.cpp).
PointerInput& Input();

}  // namespace ts
