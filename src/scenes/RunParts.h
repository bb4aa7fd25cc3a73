#pragma once
// The pieces of the run template, each in its own Run*.cpp; RunWorld.cpp puts them
// together and wires the game manager.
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
    ts::GameObject* finishMoneyBadge = nullptr; // the counting total while the column rises
    ts::GameObject* scoreGroup = nullptr;       // both badges: hidden when the level is won
};

struct RunFinish {
    ts::GameObject* finishAtm = nullptr;
    ts::TextLabel* pileCount = nullptr;
};

// The road from behind the start to past the finish, with the start line.
void buildTrack(float trackLength);
// The runner, standing at the start.
RunCharacter buildCharacter();
// The camera rig following `target`, its view markers and the main camera; the sun.
CameraFollow& buildCameraRig(ts::Transform& target);
// Conveyor, finish ATM, finish line, finish place, column steps, best-pile marker and the
// loose-bill sweeper, after the track's end.
RunFinish buildFinish(float trackLength);
// The hand figure that mimes the drag until the first tap.
void buildTutorialHand();
