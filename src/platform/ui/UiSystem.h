#pragma once
// The UI input dispatcher's engine side: runs as an input hook, right after the
// pointer's events land and before any behaviour sees them.
//
// A press hits the topmost raycast target under the pointer (a Button, or an Image
// with raycastTarget; see UiDrawOrder). The press belongs to the UI from then on
// (PointerInput::claimForUi), so steering never sees it. It goes to the nearest
// Button on the target or its parents: an interactable one shows pressed and, on a
// release over it, clicks; a non-interactable one swallows the press. A press that
// hits no target is the game's.
//
// So a full-screen "drag to play" area must be a plain Button, not an Image: the first
// tap of a round is a click, and the presses after it (once the area is hidden) steer.
#include <glm/vec2.hpp>
#include <vector>

#include "platform/Object.h"

namespace ts {

class Button;
class Engine;
class SceneManager;
class UiRect;

class UiSystem {
public:
    // Adds the dispatcher to the engine's input moment. The UiSystem must outlive the engine's frames.
    void install(Engine& engine);
    void update(Engine& engine);

    // UI input is on when the scene holds no UiInputDispatcher at all, or when one is
    // active and enabled.
    static bool inputEnabled(const SceneManager& scenes);

    // The target a press at `canvasPoint` hits and the Button it goes to.
    struct Hit {
        UiRect* target = nullptr;   // topmost raycast target, or nullptr: the press is the game's
        Button* button = nullptr;   // nearest enabled Button on the target or its parents
    };
    Hit hitTest(const SceneManager& scenes, glm::vec2 canvasPoint);

private:
    std::vector<UiRect*> order_;  // reused between presses
    Ref<Button> pressed_;
};

}  // namespace ts
