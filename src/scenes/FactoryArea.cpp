#include "meta/FactoryManager.h"
#include "scenes/FactoryParts.h"
#include "scenes/SceneParts.h"
#include "scenes/UiKit.h"
#include "world/CameraFollow.h"

namespace {

// The factory's controls belong to the time before the first tap: they live in the play
// screen's pre-tap group, which the first tap hides, on top of its full-screen tap area.
ts::Transform* panelParent() {
    for (const char* name : {"playButton", "Canvas"})
        if (ts::GameObject* go = ts::Scenes().findByName(name)) return &go->transform();
    return &ui::stretch("FactoryCanvas", nullptr).transform();
}

// The factory view: from above the water on the road's side, looking down across the line.
// Returns its rotation (the identity without a camera rig).
glm::quat placeFactoryView() {
    CameraFollow* rig = CameraFollow::Rig();
    ts::Transform* view = rig ? rig->facPos.get() : nullptr;
    if (!view) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Far enough back that the whole line and its signs fit the width of a phone held
    // upright; aimed below the island so the factory sits in the upper half, above the panel.
    view->setPosition(kFactoryCentre + glm::vec3(16.0f, 16.0f, 0.0f));
    view->lookAt(kFactoryCentre + glm::vec3(0.0f, -2.0f, 0.0f));
    return view->rotation();
}

}  // namespace

void buildFactoryArea() {
    auto& factory = ts::GameObject::create("FactoryManager").addComponent<FactoryManager>();
    buildFactoryWorld(factory, placeFactoryView());
    buildFactoryPanel(factory, panelParent());
}
