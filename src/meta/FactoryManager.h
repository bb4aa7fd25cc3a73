#pragma once
// The idle factory: a line that sends money items from the spawner through the exchange
// into the ATM, the ATM's capacity and error sign, the money earned while the game was
// closed, collection into the wallet, and the opening and closing of the factory view.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "meta/FactoryObject.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/TextLabel.h"
#include "services/Hook.h"
#include "services/Singleton.h"

class FactoryManager final : public Singleton<FactoryManager> {
public:
    std::chrono::seconds offlineTimeSpent{0};  // the time away counted last (an opening, a return)
    std::vector<ts::Ref<ts::GameObject>> factoryActiveObjectsAb1;
    std::vector<ts::Ref<ts::GameObject>> factoryActiveObjectsAb0;
    std::vector<ts::Ref<ts::GameObject>> factoryDeactiveObjectsAb1;
    std::vector<ts::Ref<ts::GameObject>> factoryDeactiveObjectsAb0;
    ts::Ref<ts::GameObject> FactoryCamera, GameCamera;  // not used by the logic
    ts::Ref<FactoryObject> building, exchange, atm, spawner;
    const ts::Prefab* moneyPref = nullptr;  // one money item; its path ends in MoneyEnter
    bool run = false;
    float timer = 0.0f;
    float atmMoney = 0.0f;
    ts::Ref<ts::TextLabel> atmTxt;
    ts::Ref<ts::GameObject> AtmError;
    std::vector<ts::Ref<ts::GameObject>> moneyDTs;  // kept empty
    std::vector<ts::Ref<ts::TextLabel>> spawnRateTexts;
    std::vector<ts::Ref<ts::GameObject>> introDeactivateObjects;
    ts::Ref<ts::GameObject> introButton;
    bool startOnce = false;
    std::vector<ts::Ref<ts::Transform>> moneyStacks;  // bill models per ATM level
    // Runs at the end of an opening whose time away added money to the ATM; the scene's
    // welcome-back panel listens.
    Hook<void()> offlineEarnings;
    // After a collection: the screens above show their coin burst.
    static inline Hook<void()> coinBurst;

    void onUpdate() override;
    void onFocus(bool focused) override;

    void OpenFactory(bool isintroduce);
    void CloseFactory(bool isDataClose);
    void OpenFactoryEvent();
    void CollectMoney();
    void MoneyEnter(ts::GameObject& money);
    void SpawnMoney();
    float SpawnRate();
    float AtmMaxLimit();
    void UpdateMaxLimit();
    void UpdateAtmText();
    std::string GetAtmTextMoney();

    // A level-up changes the line's pace, value or capacity: what the line made until then is
    // stored first, with the time it counts to, so no time is counted again at the new rate.
    void storeBeforeLevelUp();

private:
    // The ATM in memory holds the stored amount only after a restore in this scene and until
    // a close; a save before that restores first, so it never loses the stored money.
    bool atmRestored_ = false;
    float shownInterval_ = 0.0f;    // the pace the rate labels show
    bool introHidden_ = false;      // the introduction has hidden introDeactivateObjects
    bool capacityReported_ = false; // a damaged stored capacity is logged once a scene
    bool inFront_ = true;           // the app has focus (frames run at full pace)
    bool viewOpen_ = false;         // opened and not closed since: the factory is on screen
    // The line itself filled the ATM since the last "LastTime" stamp (running, restored, in
    // front), so the time up to the next stamp is not counted again; any other span is.
    bool spanLive_ = false;

    // Stored amount plus the time away at the line's rate, capped; stored at once with its stamp.
    // True when the time away added money.
    bool restoreAtm();
    void keepStoredAmount();
    // "factory_moneyatm" from the ATM, after a restore if none happened; `stamp` moves "LastTime"
    // too, counting the time it moved by unless the line ran live through it.
    void storeAtm(bool stamp);
    // The line's earnings over `passed` into the ATM, capped.
    void creditTime(std::chrono::seconds passed);
    bool lineLive() const;
    // Adds `amount` up to the capacity (an amount that is not a positive number adds nothing);
    // true when the ATM is full.
    bool fillAtm(double amount);
};
