#include "meta/FactoryManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/CurrencyManager.h"
#include "core/EX_GameManager.h"
#include "core/SoundId.h"
#include "meta/AtmCapacity.h"
#include "meta/IncrementalManager.h"
#include "meta/LevelEvent.h"
#include "meta/LocalTimeText.h"
#include "platform/NumberText.h"
#include "services/AbVariants.h"
#include "services/DesignParams.h"
#include "world/CameraFollow.h"
#include "platform/services/Services.h"
#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"

namespace {

using ObjectList = std::vector<ts::Ref<ts::GameObject>>;

// Read every frame: made once, so the line's frame needs no allocation.
const std::string kSpawnerLevel = "FactoryObjspawnerLevel";
const std::string kSpawnRate = "FactoryMoneySpawnRate";

const std::string kLastTime = "LastTime";
const std::string kAtmAmount = "factory_moneyatm";
const std::string kCapacity = "FactoryAtmMaxLimit";

void setAll(const ObjectList& list, bool on) {
    for (const auto& go : list) show(go, on);
}
bool shown(const ts::Ref<ts::GameObject>& go) { return go && go->activeInHierarchy(); }

int spawnerLevel() { return ts::Prefs().getInt(kSpawnerLevel, 0); }

// Seconds between two items. The spawner's levels give at most 1; anything else stored (0 would
// divide by zero, a huge one would stall the line) is damage and reads as the default.
float storedInterval() {
    const float rate = ts::Prefs().getFloat(kSpawnRate, 1.0f);
    return rate > 0.0f && rate <= 1.0f ? rate : 1.0f;
}

// Value of one money item: the income per bill, times twice the exchange level once it is built.
// Worked in double so extreme stored values give a large or odd number, never a wrapped one.
double itemValue() {
    double v = designFloat(&DPManager::IncomeValue);
    const int exchange = ts::Prefs().getInt("FactoryObjexchangeLevel", 0);
    if (exchange != 0) v *= 2.0 * exchange;
    return v;
}

// Whole coins of an ATM amount, truncated toward zero: never negative, NaN-derived or wrapped.
int32_t wholeCoins(double amount) {
    if (!(amount >= 1.0)) return 0;
    if (amount >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(amount);
}

// "LastTime" is stamped to the second, so time away is measured between whole seconds.
LocalTimePoint nowToTheSecond() { return std::chrono::floor<std::chrono::seconds>(ts::Sdks().clock.now()); }

// Moves "LastTime" to now and returns the time it moved by. It never moves back: with the
// clock set back, or a stamp from the future, no time passes and the stamp stays, so setting
// the clock back and forward again cannot count the same hours twice. A missing stamp, or one
// that cannot be read, counts no time and is replaced.
std::chrono::seconds advanceLastTime() {
    const LocalTimePoint now = nowToTheSecond();
    LocalTimePoint saved = now;
    if (ts::Prefs().hasKey(kLastTime)) {
        const std::string text = ts::Prefs().getString(kLastTime);
        if (!parseLocalTime(text, saved))
            ts::Log().warning("FactoryManager: \"LastTime\" is \"" + text +
                              "\", not a local date and time from 1970 on (YYYY-MM-DDThh:mm:ss);"
                              " counting no time away");
    }
    if (saved > now) return std::chrono::seconds{0};
    ts::Prefs().setString(kLastTime, formatLocalTime(now));
    return now - saved;
}

}  // namespace

void FactoryManager::onUpdate() {
    if (run) {
        timer += ts::Time().deltaTime();
        if (timer >= SpawnRate()) {
            timer = 0.0f;
            SpawnMoney();
        }
    } else if (!startOnce && spawnerLevel() > 0) {
        startOnce = true;
        run = true;
    }
}

void FactoryManager::onFocus(bool focused) {
    inFront_ = focused;
    // Both ways count: a phone or a browser tab runs no frames in the background, so the time
    // behind an earlier stamp is paid at the return, stored with its stamp, and only once.
    const float before = atmMoney;
    if (!focused || spawnerLevel() > 0) storeAtm(true);
    spanLive_ = lineLive();
    // Back to the factory on screen: its welcome-back panel may greet the player.
    if (focused && viewOpen_ && atmMoney > before) offlineEarnings();
}

void FactoryManager::OpenFactory(bool /*isintroduce*/) {
    viewOpen_ = true;
    if (!AbVariants::factoryButton()) {
        if (CameraFollow* rig = CameraFollow::Rig()) rig->FactoryCamInstant();
        setAll(factoryActiveObjectsAb0, true);
        setAll(factoryDeactiveObjectsAb0, false);
    } else {
        if (CameraFollow* rig = CameraFollow::Rig()) rig->FactoryCam();
        setAll(factoryActiveObjectsAb1, true);
        setAll(factoryDeactiveObjectsAb1, false);
    }

    if (spawnerLevel() == 0) {
        show(introButton, true);
        // Only what is shown now comes back when the introduction ends. A second opening in
        // the same introduction must not drop what the first one hid.
        if (!introHidden_) {
            introDeactivateObjects.erase(
                std::remove_if(introDeactivateObjects.begin(), introDeactivateObjects.end(),
                               [](const ts::Ref<ts::GameObject>& go) { return !shown(go); }),
                introDeactivateObjects.end());
            introHidden_ = true;
        }
        setAll(introDeactivateObjects, false);
    } else if (shown(introButton)) {
        setAll(introDeactivateObjects, true);
        show(introButton, false);
        introHidden_ = false;
    }

    bool earnedAway = false;
    if (spawnerLevel() < 1) {
        run = false;
    } else {
        earnedAway = restoreAtm();
        run = true;
    }
    spanLive_ = lineLive();
    UpdateMaxLimit();
    UpdateAtmText();
    if (earnedAway) offlineEarnings();
}

void FactoryManager::CloseFactory(bool isDataClose) {
    if (!isDataClose) {
        viewOpen_ = false;
        if (CameraFollow* rig = CameraFollow::Rig()) rig->PlayCam();
        const bool ab0 = !AbVariants::factoryButton();
        setAll(ab0 ? factoryActiveObjectsAb0 : factoryActiveObjectsAb1, false);
        setAll(ab0 ? factoryDeactiveObjectsAb0 : factoryDeactiveObjectsAb1, true);
    }
    run = false;
    storeAtm(spawnerLevel() > 0);
    atmMoney = 0.0f;
    atmRestored_ = false;
    spanLive_ = false;
    UpdateAtmText();
    if (!isDataClose)
        if (IncrementalManager* upgrades = IncrementalManager::Instance.get()) upgrades->UpdateIncrementals();
}

void FactoryManager::OpenFactoryEvent() { sendLevelEvent("Factory_Button_Open"); }

void FactoryManager::CollectMoney() {
    keepStoredAmount();
    if (atmMoney == 0.0f) return;
    sendLevelEvent("Factory_Moneys_Collected");
    ts::Sound().play(SoundId::FactoryCollect);
    CurrencyManager::Instance()->AddCoin(wholeCoins(atmMoney));
    coinBurst();
    run = true;
    atmMoney = 0.0f;
    show(AtmError, false);
    // Stored at once, so a crash after collecting cannot pay the same money again.
    storeAtm(true);
    spanLive_ = lineLive();
    UpdateAtmText();
}

void FactoryManager::MoneyEnter(ts::GameObject& money) {
    UpdateMaxLimit();
    ts::Scenes().destroy(money);
    if (!run) return;
    if (fillAtm(itemValue())) {
        show(AtmError, true);
        run = false;
    }
    UpdateAtmText();
}

void FactoryManager::SpawnMoney() {
    const int level = spawnerLevel();
    const float interval = level < 2 ? 1.0f : 1.0f / (static_cast<float>(level) * 0.7f);
    ts::Prefs().setFloat(kSpawnRate, interval);
    if (!moneyPref) return;
    ts::GameObject& item = moneyPref->instantiate(glm::vec3(0.0f, 0.0f, -100.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    item.setActive(true);
}

float FactoryManager::SpawnRate() {
    const float interval = storedInterval();
    // It runs every frame: the labels change only when the pace does.
    if (interval != shownInterval_) {
        shownInterval_ = interval;
        const std::string perSecond = ts::formatFixed(1.0 / interval, 1);
        for (const auto& label : spawnRateTexts)
            if (label) label->text = perSecond;
    }
    return interval;
}

float FactoryManager::AtmMaxLimit() {
    const float stored = ts::Prefs().getFloat(kCapacity, 10000.0f);
    // Only the capacity table stores it; anything else would stall the line or pay more coins
    // than a wallet holds.
    if (stored > 0.0f && stored <= largestAtmCapacity()) return stored;
    if (!capacityReported_) {
        ts::Log().warning("FactoryManager: \"FactoryAtmMaxLimit\" is " + ts::formatNumber(stored) +
                          ", not an ATM capacity; using 10000");
    }
    capacityReported_ = true;
    return 10000.0f;
}

void FactoryManager::UpdateMaxLimit() {
    storeAtmCapacity();
    UpdateAtmText();
}

std::string FactoryManager::GetAtmTextMoney() {
    return EX_GameManager::prettyCurrency(wholeCoins(atmMoney), "$");
}

void FactoryManager::UpdateAtmText() {
    const float capacity = ts::Prefs().hasKey(kCapacity) ? AtmMaxLimit() : 0.0f;
    if (atmTxt) atmTxt->text = GetAtmTextMoney() + "/" + EX_GameManager::prettyCurrency(wholeCoins(capacity), "$");

    const int atmLevel = ts::Prefs().getInt("FactoryObjatmLevel", 1);
    if (atmLevel < 1 || atmLevel > static_cast<int>(moneyStacks.size())) return;
    ts::Transform* stack = moneyStacks[static_cast<size_t>(atmLevel - 1)].get();
    if (!stack) return;
    const size_t bills = stack->childCount();
    // The pile grows with the fill ratio; an unknown capacity (0) gives no finite count and no bills.
    const float k = 100.0f / capacity * atmMoney * static_cast<float>(bills) / 100.0f;
    size_t shownBills = 0;
    if (k >= 1.0f) shownBills = k >= static_cast<float>(bills) ? bills : static_cast<size_t>(k);
    for (size_t i = 0; i < bills; ++i) stack->child(i).gameObject().setActive(i < shownBills);
}

void FactoryManager::storeBeforeLevelUp() {
    if (spawnerLevel() > 0) storeAtm(true);
}

bool FactoryManager::restoreAtm() {
    const std::chrono::seconds away = advanceLastTime();
    const int stored = ts::Prefs().getInt(kAtmAmount, 0);
    if (stored < 0)
        ts::Log().warning("FactoryManager: \"factory_moneyatm\" is " + std::to_string(stored) + "; counting 0");
    storeAtmCapacity();  // cap by this ATM level's capacity, even when none was stored yet
    atmMoney = 0.0f;
    fillAtm(stored);
    const float before = atmMoney;
    creditTime(away);
    // Stored with the stamp it counts to: whatever ends this scene, the credit is kept, and only once.
    ts::Prefs().setInt(kAtmAmount, wholeCoins(atmMoney));
    atmRestored_ = true;
    return atmMoney > before;
}

void FactoryManager::keepStoredAmount() {
    if (!atmRestored_ && spawnerLevel() > 0) restoreAtm();
}

void FactoryManager::storeAtm(bool stamp) {
    keepStoredAmount();
    if (stamp) {
        const std::chrono::seconds passed = advanceLastTime();
        if (!spanLive_ && spawnerLevel() > 0) creditTime(passed);
    }
    ts::Prefs().setInt(kAtmAmount, wholeCoins(atmMoney));
}

void FactoryManager::creditTime(std::chrono::seconds passed) {
    offlineTimeSpent = passed;
    if (fillAtm(itemValue() / storedInterval() * static_cast<double>(passed.count()))) show(AtmError, true);
}

bool FactoryManager::lineLive() const { return run && atmRestored_ && inFront_; }

bool FactoryManager::fillAtm(double amount) {
    const double capacity = AtmMaxLimit();
    double total = atmMoney;
    if (amount > 0.0) total += amount;  // NaN fails the test too
    if (total >= capacity) total = capacity;
    atmMoney = static_cast<float>(total);
    return total >= capacity;
}
