/*
 * Turns the press, move, release and tap commands into events queued on the engine's PointerInput.
 * The first three take screen fractions and convert them to pixels, while tap finds a control by
 * name, checks that it may be pressed and can be reached, and presses its centre. Only tap spans
 * frames: it returns a step that checks the press and queues the release after the first frame,
 * and finishes after the second.
 */
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PointerInput.h"
#include "platform/SceneManager.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/automation/PlatformCommands.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace ts {

namespace {

// Screen fractions (origin bottom-left) to pixels; false when they are not fractions,
// which catches scripts written in pixels.
bool readPoint(const CommandArgs& a, size_t first, const PointerInput& in, glm::vec2& px) {
    const auto x = parseNumber(a[first]), y = parseNumber(a[first + 1]);
    // Both ends are accepted: on a screen 800 pixels wide, 0.5 gives 400 and 1 gives 800. px is
    // written only on success.
    if (!x || !y || *x < 0 || *x > 1 || *y < 0 || *y > 1) return false;
    px = {static_cast<float>(*x) * in.screenWidth(), static_cast<float>(*y) * in.screenHeight()};
    return true;
}

// Why `tap` must not press the control, or "" when it may.
std::string tapRefusal(const SceneManager& scenes, const std::string& name, const GameObject* go) {
    // The null test comes first because the later checks read through go, and likewise button is
    // tested before its flags.
    if (!go) return "no object named '" + name + "'";
    if (!go->activeInHierarchy()) return "'" + name + "' is hidden";
    const auto* button = go->getComponent<Button>();
    if (!button || !go->getComponent<UiRect>()) return "'" + name + "' is not a button";
    if (!button->enabled() || !button->interactable) return "'" + name + "' is not interactable";
    if (!UiSystem::inputEnabled(scenes)) return "UI input is off";
    return {};
}

// Why a finger could not press the control at `at` (screen pixels, origin bottom-left), or "".
std::string reachRefusal(const SceneManager& scenes, const std::string& name, const Button& button, glm::vec2 at,
                         const PointerInput& in) {
    // The right and top edges count as outside: at width 800, x must stay below 800. The message
    // counts y from the top, so at height 600 a centre at y 650 is shown as -50.
    if (at.x < 0 || at.y < 0 || at.x >= in.screenWidth() || at.y >= in.screenHeight())
        return "'" + name + "' lies outside the window (its centre at " + std::to_string(static_cast<int>(at.x)) + ", " +
               std::to_string(in.screenHeight() - static_cast<int>(at.y)) + " of " + std::to_string(in.screenWidth()) +
               " x " + std::to_string(in.screenHeight()) + ")";
    UiSystem ui;
    const UiSystem::Hit hit = ui.hitTest(scenes, Canvas::current().toCanvas(at));
    // Compared by address, so another button with the same name does not pass.
    if (hit.button == &button) return {};
    // A button that was hit is named before a plain target; with neither, cover stays null and the
    // message says nothing takes the press.
    const GameObject* cover = hit.button ? &hit.button->gameObject() : hit.target ? &hit.target->gameObject() : nullptr;
    if (!cover) return "nothing takes a press at the centre of '" + name + "'";
    return "'" + name + "' is under '" + cover->name() + "', which would take the press";
}

}  // namespace

void registerPointerCommands(AutomationProtocol& protocol, Engine& engine) {
    PointerInput& in = engine.input();

    protocol.registerCommand("press", [&in](const CommandArgs& a) {
        glm::vec2 px;
        if (a.size() != 2 || !readPoint(a, 0, in, px)) return CommandResult::fail("usage: press X Y (screen fractions 0..1)");
        in.queuePress(px);
        return CommandResult::ok();
    });

    protocol.registerCommand("move", [&in](const CommandArgs& a) {
        glm::vec2 px;
        if (a.size() != 2 || !readPoint(a, 0, in, px)) return CommandResult::fail("usage: move X Y (screen fractions 0..1)");
        in.queueMove(px);
        return CommandResult::ok();
    });

    protocol.registerCommand("release", [&in](const CommandArgs& a) {
        glm::vec2 px;
        // Two valid fractions move the pointer before the release, and no words release it where
        // it is. Two bad words fall through to the usage error, because the count is not zero.
        if (a.size() == 2 && readPoint(a, 0, in, px))
            in.queueMove(px);
        else if (a.size() != 0)
            return CommandResult::fail("usage: release [X Y] (screen fractions 0..1)");
        in.queueRelease();
        return CommandResult::ok();
    });

    // Through the real dispatcher: press at the control's centre for one frame, release the next.
    protocol.registerCommand("tap", [&protocol, &engine, &in](const CommandArgs& a) {
        if (a.size() != 1) return CommandResult::fail("usage: tap NAME");
        const std::string name = a[0];
        GameObject* go = engine.scenes().findByName(name);
        // This must precede the code below: an empty answer means that go exists and has both a
        // Button and a UiRect.
        if (std::string why = tapRefusal(engine.scenes(), name, go); !why.empty()) return CommandResult::fail("tap: " + why);
        if (in.rawHeld()) return CommandResult::fail("tap: the pointer is held; release it first");
        const glm::vec2 at = Canvas::current().toScreen(go->getComponent<UiRect>()->canvasRect().center());
        // The step below runs in later frames, when the button may be gone, so it tests this Ref
        // before reading the count.
        Ref<Button> button(go->getComponent<Button>());
        if (std::string why = reachRefusal(engine.scenes(), name, *button, at, in); !why.empty())
            return CommandResult::fail("tap: " + why);
        in.queuePress(at);
        // Read before a frame handles the press, so the count tells whether it arrived: 3 before
        // and 4 after is a success, 3 and 3 is reported.
        const int before = button->pressesTaken;
        return CommandResult::until([&protocol, &in, button, name, before, frame = 0]() mutable {
            if (++frame == 1) {
                if (!button || button->pressesTaken == before)
                    protocol.reportError("tap: the press did not reach '" + name + "' (something covers its centre)");
                // Queued even after a reported miss, so the pointer is not left held. Returning
                // false keeps the command waiting one more frame, in which the release can be
                // handled.
                in.queueRelease();
                return false;
            }
            return true;
        });
    });
}

}  // namespace ts
