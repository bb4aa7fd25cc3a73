#include "services/AdTimerManager.h"

#include "platform/GameTime.h"
#include "services/DesignParams.h"

void AdTimerManager::onCreate() {
    if (Instance && Instance.get() != this) {
        ts::Scenes().destroy(gameObject());
        return;
    }
    Instance = this;
    gameObject().keepAcrossLoads();
    canShowAD = false;
    counter = 0.0f;
}

void AdTimerManager::onUpdate() {
    if (Instance.get() != this || canShowAD) return;
    counter -= ts::Time().deltaTime();
    if (counter <= 0.0f) canShowAD = true;
}

void AdTimerManager::intervalReset() {
    // Added as floats: an interval as large as an int holds means "never", not a wrap.
    counter = static_cast<float>(designInt(&DPManager::interstitialIntervarl)) + 5.0f;
    canShowAD = false;
}
