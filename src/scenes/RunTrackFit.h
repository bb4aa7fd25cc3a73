#pragma once
// Fits the run template to the level once the level is placed (the level manager places
// it when the scene's objects are created, after the scene is built): lays the road to the
// level's length, moves the finish area to its end, spreads the bill sweeper over the
// track and tells the game manager how many stages there are.
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class EX_GameManager;

class RunTrackFit : public ts::Behaviour {
public:
    ts::Ref<ts::GameObject> finishArea;
    ts::Ref<ts::Collider> sweeper;
    ts::Ref<EX_GameManager> gameManager;

    void onCreate() override;
};
