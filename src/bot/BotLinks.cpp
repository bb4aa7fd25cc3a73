#include "bot/BotLinks.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PointerInput.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace botLinks {

bool closeFactoryView(ts::Engine& engine) {
    // The factory's close control, tapped like a player would: down this frame, up the next.
    ts::GameObject* go = engine.scenes().findByName("CloseFactory");
    if (!go || !go->activeInHierarchy()) return false;
    const auto* button = go->getComponent<ts::Button>();
    const auto* rect = go->getComponent<ts::UiRect>();
    if (!button || !rect || !button->interactable) return false;
    ts::PointerInput& in = engine.input();
    if (in.rawHeld()) {
        in.queueRelease();
    } else {
        in.queuePress(ts::Canvas::current().toScreen(rect->canvasRect().center()));
    }
    return true;
}

}  // namespace botLinks
