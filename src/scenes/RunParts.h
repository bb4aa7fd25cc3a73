#pragma once
// The pieces of the run template, each in its own Run*.cpp; RunWorld.cpp puts them
// together and wires the game manager.
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"

class CameraFollow;
class PlayerRunnerController;

struct RunCharacter {
    ts::GameObject* player = nullptr;
    PlayerRunnerController* controller = nullptr;
    ts::GameObject* cashBase = nullptr;
    ts::GameObject* multiplierTrigger = nullptr;
    ts::GameObject* moneyBadge = nullptr;       // the hand score over the head during the run
    ts::TextLabel* moneyText = nullptr;         // its label
    ts::GameObject* finishMoneyBadge = nullptr; // the column's counter, counting while it rises
    ts::TextLabel* finishMoneyText = nullptr;
    ts::Transform* finishPlate = nullptr;       // the counter's plate, widened to its number
    ts::GameObject* scoreGroup = nullptr;       // both badges: hidden when the level is won
};

struct RunFinish {
    ts::GameObject* area = nullptr;       // everything after the track, at z 0 until fitted
    ts::GameObject* finishAtm = nullptr;
    ts::TextLabel* pileCount = nullptr;
    ts::Collider* sweeper = nullptr;      // DestroyGroundMoneys' collider
};

// The road from behind the start to past the finish, with the start line and the scenery.
void buildTrack(float trackLength);
// Shores beside the water with trees and blocks of flats, along the whole road (RunScenery.cpp).
void buildScenery(float trackLength);
// Their three models (the start scene registers them ahead).
void registerSceneryModels();
// The runner, standing at the start.
RunCharacter buildCharacter();
// The camera rig following `target`, its view markers and the main camera; the sun.
CameraFollow& buildCameraRig(ts::Transform& target);
// Conveyor, finish ATM, finish line, finish place, column steps, best-pile marker and the
// loose-bill sweeper, as if the track ended at z 0.
RunFinish buildFinish();
// The hand figure that mimes the drag until the first tap.
void buildTutorialHand();
