#pragma once
// The game scene's interface is built in parts, back to front, each in its own file:
// play screen (with the run's progress) -> end-of-run panels -> level-complete panel
// -> shop -> developer menu -> coin fly effect on top. Every object is named after the field that refers to it,
// every control after the operation it is bound to.
#include "platform/Transform.h"

class EX_UIManager;
class ShopManager;
class CurrencyManager;
class DataManager;

struct GameUi {
    ts::Transform* canvas;
    EX_UIManager& ui;
    ShopManager& shop;
    CurrencyManager& wallet;
    DataManager& catalogue;
};

void buildPlayScreen(GameUi& g);           // UiPlayScreen.cpp
ts::GameObject& buildRunProgress(GameUi& g, ts::Transform* playUi);  // UiRunProgress.cpp: the bar and stage row
void buildRunEndPanels(GameUi& g);         // UiRunEndPanels.cpp
void buildLevelCompletePanel(GameUi& g);   // UiLevelCompletePanel.cpp
void buildShopScreen(GameUi& g);           // UiShopScreen.cpp
void buildDeveloperMenu(GameUi& g);        // UiDeveloperMenu.cpp
void buildCoinFly(GameUi& g);              // UiCoinFly.cpp

