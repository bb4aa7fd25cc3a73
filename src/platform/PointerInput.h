#pragma once
// One pointer (mouse or first touch): pressed / held / released this frame and position.
// Backends queue events; they take effect at the next frame's start.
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

    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    bool held() const { return held_; }
    glm::vec2 position() const { return pos_; }   // pixels
    glm::vec2 fraction() const { return {pos_.x / width_, pos_.y / height_}; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

private:
    enum class Kind { Press, Move, Release };
    struct Event { Kind kind; glm::vec2 px; };
    std::vector<Event> queue_;
    glm::vec2 pos_{0, 0};
    bool pressed_ = false, released_ = false, held_ = false;
    int width_ = 1080, height_ = 1920;
};

}  // namespace ts
