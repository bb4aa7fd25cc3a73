#pragma once
// The start scene's wait for the ad network, shown as the loading screen. ADManager loads
// the game scene when the network reports that it is ready; this covers the two cases it
// does not: the start scene loaded again (home button), where the surviving ADManager
// has long been through its start and this scene's copy destroys itself, so the game
// scene loads at once; and a network that never reports, after which the game scene
// loads anyway, with ads not initialised.
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "services/ADManager.h"

class StartSceneLoader : public ts::Behaviour {
public:
    static constexpr float kGiveUpSeconds = 8.0f;

    ts::Ref<ADManager> sceneAdManager;  // the copy that came with this scene
    ts::Ref<ts::TextLabel> loadingText;
    ts::Ref<ts::Image> loadingFill;

    void onStart() override;
    void onUpdate() override;

private:
    void goOn();

    float waited_ = 0.0f;  // real seconds, whatever the time scale
    bool done_ = false;
};
