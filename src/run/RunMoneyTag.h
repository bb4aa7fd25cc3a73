#pragma once
// On the money tag over the runner's head: a lost run has nothing left to show, so the tag
// goes rather than leave a stray "0" lying on the finish disc under the game-over panel.
// (A won run hands the tag over to the column's counter.) While the runner passes under the
// picture's bottom edge (the camera turns to the column ahead of it), the tag rides above the
// banner's strip instead of sliding under it.
#include "platform/Component.h"
#include "platform/GameObject.h"

class RunMoneyTag : public ts::Behaviour {
public:
    float bottomSpace = 0.0f;  // canvas units of the strip along the bottom edge

    void onAfterFrame() override;

private:
    ts::Ref<ts::GameObject> camera_;  // the main camera's object, kept between frames
};
