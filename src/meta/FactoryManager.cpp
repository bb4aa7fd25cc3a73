#include "meta/FactoryManager.h"

#include <algorithm>
#include <cmath>

#include "core/CurrencyManager.h"
#include "core/EX_GameManager.h"
#include "meta/AtmCapacity.h"
#include "meta/IncrementalManager.h"
#include "meta/LocalTimeText.h"
#include "meta/LevelEvent.h"
#include "platform/NumberText.h"
#include "screens/EX_UIManager.h"
#include "services/DesignParams.h"
#include "world/CameraFollow.h"

namespace {

using ObjectList = std::vector<ts::Ref<ts::GameObject>>;

// Read every frame: made once, so the line's frame needs no allocation.
const std::string kSpawnerLevel = "FactoryObjspawnerLevel";
const std::string kSpawnRate = "FactoryMoneySpawnRate";

void setActive(const ts::Ref<ts::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
void setAll(const ObjectList& list, bool on) {
    for (const auto& go : list) setActive(go, on);
}
bool shown(const ts::Ref<ts::GameObject>& go) { return go && go->activeInHierarchy(); }

int spawnerLevel() { return ts::Prefs().getInt(kSpawnerLevel, 0); }
int factoryVariant() { return designInt("FactoryButtonAB", &DPManager::FactoryButtonAB); }

// Seconds between two items; a stored interval that is not positive would divide by zero.
float storedInterval() {
    const float rate = ts::Prefs().getFloat(kSpawnRate, 1.0f);
    return rate > 0.0f ? rate : 1.0f;
}

// Value of one money item: the income per bill, times twice the exchange level once it is built.
float itemValue() {
    float v = designFloat("IncomeValue", &DPManager::IncomeValue);
    const int exchange = ts::Prefs().getInt("FactoryObjexchangeLevel", 0);
    if (exchange != 0) v *= 2.0f * static_cast<float>(exchange);
    return v;
}

// "LastTime" is stamped to the second, so time away is measured between whole seconds.
std::chrono::system_clock::time_point nowToTheSecond() {
    return std::chrono::floor<std::chrono::seconds>(ts::Engine::get().services().clock.now());
}

void stampLastTime() { ts::Prefs().setString("LastTime", formatLocalTime(nowToTheSecond())); }

// Time since "LastTime"; none when it is missing, unreadable or later than now.
std::chrono::seconds timeAway() {
    const auto now = nowToTheSecond();
    if (!ts::Prefs().hasKey("LastTime")) return std::chrono::seconds{0};
    const std::string text = ts::Prefs().getString("LastTime");
    LocalTimePoint saved;
    if (!parseLocalTime(text, saved)) {
        ts::Log().warning("FactoryManager: \"LastTime\" is \"" + text +
                          "\", not a local date and time (YYYY-MM-DDThh:mm:ss); counting no time away");
        return std::chrono::seconds{0};
    }
    // A clock set back must not take money away.
    return std::max(std::chrono::duration_cast<std::chrono::seconds>(now - saved), std::chrono::seconds{0});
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
    if (focused) return;
    keepStoredAmount();
    stampLastTime();
    ts::Prefs().setInt("factory_moneyatm", static_cast<int>(atmMoney));
}

void FactoryManager::OpenFactory(bool /*isintroduce*/) {
    if (factoryVariant() == 0) {
        if (CameraFollow* rig = CameraFollow::Rig()) rig->FactoryCamInstant();
        setAll(factoryActiveObjectsAb0, true);
        setAll(factoryDeactiveObjectsAb0, false);
    } else {
        if (CameraFollow* rig = CameraFollow::Rig()) rig->FactoryCam();
        setAll(factoryActiveObjectsAb1, true);
        setAll(factoryDeactiveObjectsAb1, false);
    }

    if (spawnerLevel() == 0) {
        setActive(introButton, true);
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
        setActive(introButton, false);
        introHidden_ = false;
    }

    if (spawnerLevel() < 1) {
        run = false;
    } else {
        restoreAtm();
        run = true;
    }
    UpdateMaxLimit();
    UpdateAtmText();
}

void FactoryManager::CloseFactory(bool isDataClose) {
    if (!isDataClose) {
        if (CameraFollow* rig = CameraFollow::Rig()) rig->PlayCam();
        const bool ab0 = factoryVariant() == 0;
        setAll(ab0 ? factoryActiveObjectsAb0 : factoryActiveObjectsAb1, false);
        setAll(ab0 ? factoryDeactiveObjectsAb0 : factoryDeactiveObjectsAb1, true);
    }
    run = false;
    keepStoredAmount();
    if (spawnerLevel() > 0) stampLastTime();
    ts::Prefs().setInt("factory_moneyatm", static_cast<int>(atmMoney));
    atmMoney = 0.0f;
    atmRestored_ = false;
    UpdateAtmText();
    if (!isDataClose)
        if (IncrementalManager* upgrades = IncrementalManager::Instance.get()) upgrades->UpdateIncrementals();
}

void FactoryManager::OpenFactoryEvent() { sendLevelEvent("Factory_Button_Open"); }

void FactoryManager::CollectMoney() {
    keepStoredAmount();
    if (atmMoney == 0.0f) return;
    sendLevelEvent("Factory_Moneys_Collected");
    ts::Sound().play(ts::SoundId::FactoryCollect);
    CurrencyManager::Instance()->AddCoin(static_cast<int32_t>(atmMoney));
    setActive(EX_UIManager::Instance()->CoinParticle, true);
    run = true;
    atmMoney = 0.0f;
    setActive(AtmError, false);
    // Stored at once, so a crash after collecting cannot pay the same money again.
    ts::Prefs().setInt("factory_moneyatm", 0);
    stampLastTime();
    UpdateAtmText();
}

void FactoryManager::MoneyEnter(ts::GameObject& money) {
    UpdateMaxLimit();
    ts::Scenes().destroy(money);
    if (!run) return;
    atmMoney += itemValue();
    if (atmMoney >= AtmMaxLimit()) {
        setActive(AtmError, true);
        run = false;
        atmMoney = AtmMaxLimit();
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

float FactoryManager::AtmMaxLimit() { return ts::Prefs().getFloat("FactoryAtmMaxLimit", 10000.0f); }

void FactoryManager::UpdateMaxLimit() {
    storeAtmCapacity();
    UpdateAtmText();
}

std::string FactoryManager::GetAtmTextMoney() {
    return EX_GameManager::prettyCurrency(static_cast<int64_t>(atmMoney), "$");
}

void FactoryManager::UpdateAtmText() {
    const float capacity = ts::Prefs().getFloat("FactoryAtmMaxLimit", 0.0f);
    if (atmTxt) atmTxt->text = GetAtmTextMoney() + "/" + EX_GameManager::prettyCurrency(static_cast<int64_t>(capacity), "$");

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

void FactoryManager::restoreAtm() {
    offlineTimeSpent = timeAway();
    const float seconds = static_cast<float>(offlineTimeSpent.count());
    const float perSecond = itemValue() / storedInterval();
    atmMoney = static_cast<float>(ts::Prefs().getInt("factory_moneyatm", 0)) + perSecond * seconds;
    storeAtmCapacity();  // cap by this ATM level's capacity, even when none was stored yet
    if (atmMoney >= AtmMaxLimit()) {
        setActive(AtmError, true);
        atmMoney = AtmMaxLimit();
    }
    stampLastTime();
    atmRestored_ = true;
}

void FactoryManager::keepStoredAmount() {
    if (!atmRestored_ && spawnerLevel() > 0) restoreAtm();
}
