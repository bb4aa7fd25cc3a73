/*
 * Gives automation scripts their view of the running scene and their control over it. Four state
 * fields are read from the engine whenever the state is asked for, while the commands print
 * objects or the screen layout as JSON, switch scenes, set focus and quit. Scene changes go
 * through one helper whose result carries a condition, so the command is finished only when no
 * load is pending. The commands and fields refer to the engine, which must outlive them.
 */
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/PointerInput.h"
#include "platform/SceneManager.h"
#include "platform/WholeNumber.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/automation/PlatformCommands.h"
#include "platform/render/ScreenRects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

namespace ts {

namespace {

// The condition runs after this function has returned, so it holds the scene manager by reference
// and must not capture anything local.
CommandResult loadAndSettle(SceneManager& scenes, int index) {
    scenes.loadScene(index);
    // Loads happen at the end of a frame; the next command sees the new scene.
    return CommandResult::until([&scenes] { return !scenes.loadPending(); });
}

// Read anew for each command, so rectangles follow a change of screen size.
glm::vec2 screenOf(Engine& engine) {
    return {static_cast<float>(engine.input().screenWidth()), static_cast<float>(engine.input().screenHeight())};
}

const char* kindName(ScreenKind k) {
    switch (k) {
        case ScreenKind::Text: return "text";
        case ScreenKind::Button: return "button";
        case ScreenKind::Image: return "image";
    }
    // A value that matches no case above ends up here and is reported as an image.
    return "image";
}

// Everything visible, bottom-most first.
Json layoutJson(const std::vector<ScreenElement>& elements) {
    // Created as an array so that an empty screen prints [] and not null.
    Json list = Json::array();
    for (const ScreenElement& e : elements) {
        Json j;
        j["name"] = e.object->name();
        const Transform* parent = e.object->transform().parent();
        // Both branches are wrapped in Json because a conditional needs one common type; an object
        // at the root of the hierarchy gets null.
        j["parent"] = parent ? Json(parent->gameObject().name()) : Json(nullptr);
        j["kind"] = kindName(e.kind);
        // An element of kind Text must belong to an object with a TextLabel, since the pointer is
        // used directly.
        if (e.kind == ScreenKind::Text) j["text"] = e.object->getComponent<TextLabel>()->text;
        // The two flags are written only when true; a reader takes a missing key as false.
        if (e.world) j["world"] = true;
        if (e.opaque) j["opaque"] = true;
        j["screen"] = screenJson(e.rect);
        list.push_back(std::move(j));
    }
    return list;
}

// Name, active and position are always present. The other keys depend on the object's components,
// so a missing "text" or "value" means there is no such component, and a missing "screen" means
// the caller had no rectangle for it.
Json describe(const GameObject& go, const std::optional<ScreenRect>& screen) {
    Json j;
    j["name"] = go.name();
    j["active"] = go.activeInHierarchy();
    if (auto* t = go.getComponent<TextLabel>()) j["text"] = t->text;
    // True only when the button's own flag is set and the component is enabled as well.
    if (auto* b = go.getComponent<Button>()) j["interactable"] = b->interactable && b->enabled();
    const glm::vec3 p = go.transform().position();
    j["position"] = {floatJson(p.x), floatJson(p.y), floatJson(p.z)};
    if (auto* i = go.getComponent<Image>(); i && !i->sprite.empty()) j["sprite"] = i->sprite;
    if (auto* s = go.getComponent<Slider>()) j["value"] = floatJson(s->value());
    if (screen) j["screen"] = screenJson(*screen);
    return j;
}

}  // namespace

// The object and layout commands each copy the shared pointer, which keeps the ScreenRects alive
// as long as either command exists. The protocol and the engine are held by reference only.
void registerSceneCommands(AutomationProtocol& protocol, Engine& engine, std::shared_ptr<ScreenRects> screen) {
    protocol.registerStateField("frame", [&engine] { return engine.time().frameCount(); });
    // To the microsecond: frame times add up in float steps, and 0.05 reads better than 0.0500000026.
    protocol.registerStateField("time", [&engine] { return std::round(engine.time().time() * 1e6) / 1e6; });
    protocol.registerStateField("scene", [&engine] { return engine.scenes().activeSceneIndex(); });
    protocol.registerStateField("uiInput", [&engine] { return UiSystem::inputEnabled(engine.scenes()); });

    protocol.registerCommand("state", [&protocol](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: state");
        protocol.print(protocol.state());
        return CommandResult::ok();
    });

    protocol.registerCommand("object", [&protocol, &engine, screen](const CommandArgs& a) {
        if (a.size() != 1) return CommandResult::fail("usage: object NAME");
        const GameObject* go = engine.scenes().findByName(a[0]);
        if (!go) return CommandResult::fail("object: no object named '" + a[0] + "'");
        protocol.print(describe(*go, screen->of(engine.scenes(), *go, screenOf(engine))));
        return CommandResult::ok();
    });

    protocol.registerCommand("layout", [&protocol, &engine, screen](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: layout");
        std::vector<ScreenElement> elements;
        screen->collect(engine.scenes(), screenOf(engine), elements);
        protocol.print(layoutJson(elements));
        return CommandResult::ok();
    });

    protocol.registerCommand("load", [&engine](const CommandArgs& a) {
        // A wrong argument count and a word that is no whole number both end as an empty optional,
        // so the one test below covers them.
        const auto n = a.size() == 1 ? parseWholeNumber(a[0]) : std::nullopt;
        if (!n) return CommandResult::fail("usage: load N (a scene's build index)");
        // Checked before the cast to int. With 3 scenes, 0 to 2 are accepted, while -1 and 3 fail
        // with the scene count in the message.
        if (*n < 0 || *n >= engine.scenes().sceneCount())
            return CommandResult::fail("load: no scene " + a[0] + " in the build (" +
                                       std::to_string(engine.scenes().sceneCount()) + " scenes)");
        return loadAndSettle(engine.scenes(), static_cast<int>(*n));
    });

    protocol.registerCommand("reload", [&engine](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: reload");
        // A negative index stands for no loaded scene and must not reach loadScene.
        if (engine.scenes().activeSceneIndex() < 0) return CommandResult::fail("reload: no scene is loaded");
        return loadAndSettle(engine.scenes(), engine.scenes().activeSceneIndex());
    });

    protocol.registerCommand("focus", [&engine](const CommandArgs& a) {
        // Only the two exact words pass, so the comparison below can treat whatever is not "true"
        // as false.
        if (a.size() != 1 || (a[0] != "true" && a[0] != "false")) return CommandResult::fail("usage: focus true|false");
        engine.setFocus(a[0] == "true");
        return CommandResult::ok();
    });

    protocol.registerCommand("quit", [&engine](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: quit");
        engine.quit();
        return CommandResult::ok();
    });
}

}  // namespace ts
