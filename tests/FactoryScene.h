/*
 * Builds in code the objects and managers that upgrade and factory tests run against, and gives
 * short accessors to read them back. The constructor only registers two scenes; loading scene 1
 * runs build(), which creates the objects and hands the managers raw pointers to templates and
 * level assets that the fixture owns. Tests then look objects up by name or reach managers through
 * their singletons, so both kinds of accessor need scene 1 loaded first. Clock, preferences,
 * analytics and log are process-wide and are reached without the scene.
 */
#pragma once
// A small game scene for the upgrade and factory tests: the managers, a carried-stack
// anchor and bill template, the two upgrade buttons with their looks and labels, and the
// factory with its four objects, five bill stacks and a money item template. Objects are
// named after their fields; driven through real 1/60 s frames.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "core/CurrencyManager.h"
#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/EX_TimeManager.h"
#include "meta/FactoryManager.h"
#include "meta/IncrementalManager.h"
#include "meta/LocalTimeText.h"
#include "platform/Collider.h"
#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "scenes/RunHookWiring.h"
#include "screens/EX_UIManager.h"
#include "services/DPManager.h"
#include "world/HitCheck.h"
#include "platform/services/Services.h"

namespace metatest {

// Has to stay where it was constructed for as long as the scene is in use: the scene 1 callback
// captures this, and the managers are given addresses of its members.
struct FactoryScene : EngineTest {
    // Owns the ten levels. EX_LevelManager gets plain pointers to them, so they must outlive the
    // scene, and a second load of scene 1 hands out the same ten.
    std::vector<std::unique_ptr<EX_Level>> levelAssets;
    // Copied into IncrementalManager by build(), so a test that wants another cap sets it before
    // loading scene 1; a later change waits for the next load.
    int incomeMaxLevel = 15;

    // The three looks of a bill are child objects wired into HitCheck. Gold and gem are switched
    // off here, so a fresh bill starts as cash.
    ts::Prefab billTemplate{"cashHolder", [](ts::Transform* parent) -> ts::GameObject& {
                                ts::GameObject& bill = ts::GameObject::create("cashHolder", parent);
                                bill.setTag("Cash");
                                bill.addComponent<ts::Collider>();
                                auto& check = bill.addComponent<HitCheck>();
                                check.cash = &ts::GameObject::create("cash", &bill.transform());
                                check.gold = &ts::GameObject::create("gold", &bill.transform());
                                check.gem = &ts::GameObject::create("gem", &bill.transform());
                                check.gold->setActive(false);
                                check.gem->setActive(false);
                                return bill;
                            }};
    ts::Prefab moneyTemplate{"factoryMoney", [](ts::Transform* parent) -> ts::GameObject& {
                                 ts::GameObject& item = ts::GameObject::create("factoryMoney", parent);
                                 item.setTag("factoryMoney");
                                 return item;
                             }};
    // Shared by the four factory objects, which point at this one template through buildParticle.
    ts::Prefab effectTemplate{"buildParticle", [](ts::Transform* parent) -> ts::GameObject& {
                                  return ts::GameObject::create("buildParticle", parent);
                              }};

    // Nothing is built yet at this point, which leaves a test room to set preferences, the clock
    // and incomeMaxLevel before the managers exist.
    FactoryScene() {
        for (int i = 0; i < 10; ++i) levelAssets.push_back(std::make_unique<EX_Level>());
        ts::Scenes().registerScene(0, "Start", [] {});
        ts::Scenes().registerScene(1, "Game", [this] { build(); });
    }

    // Moves the clock and leaves the stored stamp alone; savedSecondsAgo does the reverse. No
    // frames run in between.
    void awayFor(double seconds) { ts::Sdks().clock.shift(seconds); }

    ts::PreferenceStore& prefs() { return ts::Prefs(); }
    // "LastTime" as the game writes it, `secondsAgo` before the device's clock.
    void savedSecondsAgo(double secondsAgo) {
        // The stamp holds whole seconds, so the time is rounded down and the gap can be up to a
        // second longer than asked: 10 seconds before 12:00:00.7 is 11:59:50.7, stored as
        // 11:59:50.
        const auto t = ts::Sdks().clock.now() - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                    std::chrono::duration<double>(secondsAgo));
        prefs().setString("LastTime", formatLocalTime(std::chrono::floor<std::chrono::seconds>(t)));
    }

    // Throws with the name in the message, so a misspelled or unbuilt object ends the test there
    // instead of passing a null on to the accessors below.
    static ts::GameObject& object(const std::string& name) {
        ts::GameObject* go = ts::Scenes().findByName(name);
        if (!go) throw std::runtime_error("no object " + name);
        return *go;
    }
    static bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    // The named object itself must carry the label: "spawner.levelText" works, its parent
    // "spawner.canvas" has none. The same holds for buttons in interactable().
    static std::string text(const std::string& name) { return object(name).getComponent<ts::TextLabel>()->text; }
    static bool interactable(const std::string& name) { return object(name).getComponent<ts::Button>()->interactable; }

    static FactoryManager& factory() { return *FactoryManager::Instance(); }
    static IncrementalManager& upgrades() { return *IncrementalManager::Instance.get(); }
    static CurrencyManager& wallet() { return *CurrencyManager::Instance(); }
    static EX_GameManager& game() { return *EX_GameManager::Instance(); }

    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (auto& e : ts::Sdks().analytics.take())
            if (e.kind == "custom") out.push_back(e.name);
        return out;
    }
    // Counts lines, not occurrences: a warning or error holding the word twice adds 1, and an Info
    // line adds 0 whatever it says.
    int warningsMentioning(const std::string& word) {
        int n = 0;
        for (const auto& line : ts::Log().take())
            n += line.level != ts::LogLevel::Info && line.text.find(word) != std::string::npos;
        return n;
    }

private:
    static ts::TextLabel& label(const std::string& name, ts::Transform* parent) {
        return make(name, parent).addComponent<ts::TextLabel>();
    }

    // Names each part after its owner, field and index, such as "spawner.levelObjs0", so equal
    // fields of the four objects can be told apart by name. There is one star fewer than there are
    // levels: 6 levels give levelObjs0 to 5 and buttonStars0 to 4.
    FactoryObject& factoryObject(const std::string& id, int levels, int startLevel, ts::Transform* root) {
        ts::GameObject& go = make(id, root);
        auto& fo = go.addComponent<FactoryObject>();
        fo.ID = id;
        fo.startLevel = startLevel;
        fo.buildParticle = &effectTemplate;
        for (int i = 0; i < levels; ++i)
            fo.levelObjs.push_back(&make(id + ".levelObjs" + std::to_string(i), &go.transform(), i == 0));
        fo.canvas = &make(id + ".canvas", &go.transform());
        fo.levelText = &label(id + ".levelText", &fo.canvas->transform());
        fo.levelUpButton = &make(id + ".levelUpButton", &fo.canvas->transform()).addComponent<ts::Button>();
        for (int i = 0; i < levels - 1; ++i)
            fo.buttonStars.push_back(&make(id + ".buttonStars" + std::to_string(i), &fo.canvas->transform(), false));
        return fo;
    }

    // Runs again on each load of scene 1. A component's fields are filled after addComponent
    // returns, so its constructor cannot rely on them.
    void build() {
        ts::GameObject::create("DPManager").addComponent<DPManager>();
        ts::GameObject::create("EX_TimeManager").addComponent<EX_TimeManager>();
        auto& levels = ts::GameObject::create("EX_LevelManager").addComponent<EX_LevelManager>();
        for (auto& l : levelAssets) levels.levels.push_back(l.get());
        auto& gm = ts::GameObject::create("EX_GameManager").addComponent<EX_GameManager>();
        wireRunHooks(gm);
        gm.cashBase = &make("cashBase", nullptr);
        gm.cashParent = &make("cashParent", nullptr);
        gm.cashHolderPrefab = &billTemplate;

        ts::GameObject& canvas = make("Canvas", nullptr);
        ts::Transform* root = &canvas.transform();
        auto& ui = ts::GameObject::create("EX_UIManager").addComponent<EX_UIManager>();
        ui.CoinParticle = &make("CoinParticle", root, false);
        auto& coins = ts::GameObject::create("CurrencyManager").addComponent<CurrencyManager>();
        coins.coinText.push_back(&label("coinText0", root));

        auto& inc = ts::GameObject::create("IncrementalManager").addComponent<IncrementalManager>();
        inc.incomeMaxLevel = incomeMaxLevel;
        // Both buttons get the same parts from one loop. Each conditional below picks a field of
        // the manager, not a copy of it, so the assignment lands in the stack or the income
        // member.
        for (const std::string side : {"stack", "income"}) {
            const bool stack = side == "stack";
            ts::GameObject& b = make(stack ? "StackButton" : "IncomeButton", root);
            (stack ? inc.stackButton : inc.incomeButton) = &b.addComponent<ts::Button>();
            (stack ? inc.stackPriceText : inc.incomePriceText) = &label(side + "PriceText", &b.transform());
            (stack ? inc.stackLevelText : inc.incomeLevelText) = &label(side + "LevelText", &b.transform());
            (stack ? inc.stackRwObj : inc.incomeRwObj) = &make(side + "RwObj", &b.transform(), false);
            (stack ? inc.stackBuyObj : inc.incomeBuyObj) = &make(side + "BuyObj", &b.transform());
            (stack ? inc.stackMaxLevelObj : inc.incomeMaxLevelObj) = &make(side + "MaxLevelObj", &b.transform(), false);
        }

        auto& fm = ts::GameObject::create("FactoryManager").addComponent<FactoryManager>();
        ts::GameObject& area = make("factoryArea", nullptr);
        // The two numbers are the count of levels and the starting level: building and atm start
        // at 1, exchange and spawner at 0.
        fm.building = &factoryObject("building", 4, 1, &area.transform());
        fm.exchange = &factoryObject("exchange", 3, 0, &area.transform());
        fm.atm = &factoryObject("atm", 6, 1, &area.transform());
        fm.spawner = &factoryObject("spawner", 6, 0, &area.transform());
        fm.moneyPref = &moneyTemplate;
        fm.atmTxt = &label("atmTxt", &area.transform());
        fm.AtmError = &make("AtmError", &area.transform(), false);
        fm.spawnRateTexts.push_back(&label("spawnRateTexts0", &area.transform()));
        fm.introButton = &make("introButton", root, false);
        fm.introDeactivateObjects.push_back(&make("introDeactivateObjects0", &area.transform()));
        fm.introDeactivateObjects.push_back(&make("introDeactivateObjects1", &area.transform(), false));
        // The last digit of these names is the index within the list: "factoryActiveObjectsAb00"
        // is entry 0 of factoryActiveObjectsAb0, and "factoryActiveObjectsAb10" is entry 0 of
        // factoryActiveObjectsAb1.
        fm.factoryActiveObjectsAb0.push_back(&make("factoryActiveObjectsAb00", root, false));
        fm.factoryDeactiveObjectsAb0.push_back(&make("factoryDeactiveObjectsAb00", root));
        fm.factoryActiveObjectsAb1.push_back(&make("factoryActiveObjectsAb10", root, false));
        fm.factoryDeactiveObjectsAb1.push_back(&make("factoryDeactiveObjectsAb10", root));
        // Five stacks of 20 make 100 bills. Bill names repeat in every stack, so "bill0" alone
        // does not identify one; go through its stack's transform.
        for (int s = 0; s < 5; ++s) {
            ts::GameObject& stack = make("moneyStacks" + std::to_string(s), &area.transform());
            for (int b = 0; b < 20; ++b) make("bill" + std::to_string(b), &stack.transform());
            fm.moneyStacks.push_back(&stack.transform());
        }
    }
};

}  // namespace metatest
