#pragma once
// The game scene is built in parts, in this order, each in its own file:
// managers -> run world (track, character, camera, level) -> UI -> factory area.
// Later parts find earlier objects through their managers' Instance().
#include "scenes/GameScenes.h"

class LevelLibrary;
class StartScenePreparation;

void buildGameManagers(const LevelLibrary& library, const GameSceneOptions& options);  // GameScenes.cpp
void buildRunWorld();      // RunWorld.cpp
void buildGameUi();        // GameUi.cpp
void buildFactoryArea();   // FactoryArea.cpp
void buildStartScene(StartScenePreparation& preparation);  // StartScene.cpp
