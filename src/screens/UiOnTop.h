#pragma once
// Keeps an object (the wallet's coin pill) shown while another (the play screen) is, and while
// `when` holds (the level-complete panel is up) shows it too and draws it over every other
// canvas object: the reward's coins are seen landing in it and its count going up, though the
// panel hides the rest of the play screen.
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"

class UiOnTop : public ts::Behaviour {
public:
    ts::Ref<ts::GameObject> target;  // a canvas root of its own
    ts::Ref<ts::GameObject> with;
    std::function<bool()> when;

    void onAfterFrame() override;
};
