#pragma once
// What the test ad network puts on screen: a banner strip at the bottom and a full-screen
// ad with its countdown and close button, as canvas objects. They belong to the scene they
// are made in; after a scene load they are made again, after the scene's own UI, so they
// stay on top.
#include <string>

#include "platform/Object.h"

namespace ts {

class GameObject;
class PointerInput;
class TextLabel;
class UiRect;

class TestAdOverlay {
public:
    struct View {
        bool banner = false;
        bool screen = false;        // a full-screen ad is showing
        bool rewarded = false;
        int secondsLeft = 0;        // shown on the countdown
    };
    void show(const View& view);
    // True when this frame's press went down on the close button.
    bool closePressed(const PointerInput& input) const;

private:
    void buildBanner();
    void buildScreen(bool rewarded);

    Ref<GameObject> banner_, screen_;
    Ref<TextLabel> countdown_;
    Ref<UiRect> close_;
    bool screenRewarded_ = false;
    int shownSeconds_ = -1;
};

}  // namespace ts
