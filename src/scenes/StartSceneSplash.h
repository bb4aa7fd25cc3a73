#pragma once
// The splash: the game's name over a small stack of bills, a "Loading" line and a bar that
// fills as the start goes on, with no prompt to tap. It takes the presses that land on it, so
// a tap while it is up reaches nothing behind it. It stands over the start scene while the ad
// network starts and, handed over, over the game scene until that scene takes taps (it
// switches UI input off for its first 0.4 s); then it fades and the first tap starts the run.
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "services/LoadingScreen.h"

class StartSceneSplash final : public LoadingScreen {
public:
    static constexpr const char* kName = "loadingScreen";

    // A splash over everything made so far in the scene, its bar filled to `progress`.
    static StartSceneSplash& build(float progress);
    // In the game scene being built: the splash the start scene handed over, again on top,
    // where it was. Nothing when none was handed over.
    static void continueHandedOver();

    // Its bar moves to `progress` smoothly.
    // The game scene is about to load: this splash goes with it, to be shown again over it.
    void handOver() override;

    void onUpdate() override;

    float barFill() const { return shown_; }
    bool lifting() const { return fade_ >= 0.0f; }

private:
    void show();
    void followGame();

    ts::Ref<ts::Image> backdrop_, fill_;
    ts::Ref<ts::TextLabel> caption_;
    std::vector<ts::Ref<ts::UiRect>> bills_;
    // Everything that fades as it lifts, with its colour's alpha when shown in full.
    std::vector<ts::Ref<ts::Image>> faded_;
    std::vector<float> alphas_;
    std::vector<ts::Ref<ts::TextLabel>> labels_;
    std::vector<float> labelAlphas_;
    float shown_ = 0.0f;   // the bar's fill as drawn
    float time_ = 0.0f;    // real seconds it has been up, across the hand-over
    float overGame_ = -1.0f;  // seconds over the game scene; negative over the start scene
    float fade_ = -1.0f;      // seconds into the fade; negative while it stands
};
