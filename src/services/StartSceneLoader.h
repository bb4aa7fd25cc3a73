#pragma once
// The start scene's wait for the ad network, behind the splash. ADManager loads the game
// scene when the network reports that it is ready; meanwhile this prepares what the game
// scene needs, a little each frame after the first (the first picture waits for none of it),
// and moves the splash's bar. It also covers the two cases ADManager does not: the start
// scene loaded again (home button), where the surviving ADManager has long been through its
// start and this scene's copy destroys itself, so the game scene loads at once; and a network
// that never reports, after which the game scene loads anyway, with ads not initialised.
// However the game scene comes, the splash goes along over it until it takes taps.
#include "platform/GameObject.h"
#include "services/ADManager.h"
#include "services/LoadingScreen.h"
#include "services/StartUpWork.h"

class StartSceneLoader : public ts::Behaviour {
public:
    static constexpr float kGiveUpSeconds = 8.0f;
    static constexpr int kStepsPerFrame = 2;
    // The splash's bar starts a fifth of the way: the app itself is up (on the web, the page's
    // download bar fills that fifth).
    static constexpr float kStartedShare = 0.2f;

    ts::Ref<ADManager> sceneAdManager;  // the copy that came with this scene
    ts::Ref<LoadingScreen> splash;
    StartUpWork* preparation = nullptr;  // outlives the scene

    void onStart() override;
    void onUpdate() override;

private:
    void handOver();
    void goOn();

    float waited_ = 0.0f;  // real seconds, whatever the time scale
    bool firstFrame_ = true;
    bool done_ = false;
};
