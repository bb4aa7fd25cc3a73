/*
 * Builds the game scene's UI: first the catalogue, wallet, shop and UI managers, then the input
 * dispatcher, and last the canvas with its screens, which are all built from one GameUi bundle.
 */
#include "core/CurrencyManager.h"
#include "platform/Resources.h"
#include "platform/ui/UiInputDispatcher.h"
#include "scenes/SceneParts.h"
#include "scenes/ShopContent.h"
#include "scenes/UiKit.h"
#include "scenes/UiParts.h"
#include "screens/DataManager.h"
#include "screens/EX_UIManager.h"
#include "screens/ShopManager.h"

void buildGameUi() {
    const ShopContent& content = shopContent();
    content.registerModels(ts::Assets());
    auto& catalogue = ts::GameObject::create("DataManager").addComponent<DataManager>();
    // Filled before any screen is built, so the builders below receive a catalogue that already
    // has its content.
    content.fill(catalogue);
    auto& wallet = ts::GameObject::create("CurrencyManager").addComponent<CurrencyManager>();
    auto& shop = ts::GameObject::create("ShopManager").addComponent<ShopManager>();
    auto& ui = ts::GameObject::create("EX_UIManager").addComponent<EX_UIManager>();

    ts::GameObject& events = ts::GameObject::create("EventSystem");
    events.addComponent<ts::UiInputDispatcher>();
    shop.EventSystem = &events;

    // The bundle refers to the managers made above, so they have to exist before this line.
    GameUi g{&ui::stretch("Canvas", nullptr).transform(), ui, shop, wallet, catalogue};
    buildPlayScreen(g);
    buildRunEndPanels(g);
    buildLevelCompletePanel(g);
    buildShopScreen(g);
    buildDeveloperMenu(g);
    buildCoinFly(g);
}
