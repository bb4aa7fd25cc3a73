#pragma once
// A pressable control. Clicks come from the UI dispatcher (or the automation `tap`).
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

namespace ts {

class Button final : public Component {
public:
    bool interactable = true;
    // Acts on the press itself and leaves the press to the game: the "drag to play" area,
    // whose first touch starts the run and goes on steering it.
    bool firesOnPress = false;
    glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.6f};
    std::vector<std::function<void()>> onClick;

    void addListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
    // Runs the handlers; a snapshot, since a handler may reload the scene or rebind.
    void click() {
        auto handlers = onClick;
        for (auto& h : handlers) h();
    }
    // Held down by the pointer: the Image on this object takes pressedTint and the button
    // shrinks a little; with interactable false it takes disabledTint. Cleared while held
    // (a drag that turns a page takes the press), the release clicks nothing.
    bool pressed = false;
    int pressesTaken = 0;  // presses that landed on it (tools check that a tap arrived)
};

}  // namespace ts
