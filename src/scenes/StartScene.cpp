#include "platform/Engine.h"
#include "scenes/SceneParts.h"
#include "services/VantorSdk.h"

namespace {
// Until the ad network's start scene exists, the start scene goes straight on.
class StartSceneForward : public ts::Behaviour {
public:
    void onStart() override { ts::Scenes().loadScene(ts::Scenes().activeSceneIndex() + 1); }
};
}  // namespace

void buildStartScene() {
    ts::GameObject::create("StartScene").addComponent<StartSceneForward>();
    if (!ts::Scenes().findObjectOfType<VantorSdk>()) {
        ts::GameObject& sdk = ts::GameObject::create("VantorSdk");
        sdk.addComponent<VantorSdk>();
        sdk.keepAcrossLoads();
    }
}
