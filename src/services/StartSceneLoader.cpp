#include "services/StartSceneLoader.h"

#include <algorithm>

void StartSceneLoader::onStart() {
    // Not the first start scene of this run: the network had its chance already.
    if (auto* own = sceneAdManager.get(); own && own->duplicate()) goOn();
}

void StartSceneLoader::onUpdate() {
    if (done_) return;
    if (ADManager* ads = ADManager::Instance.get(); ads && ads->isSdkInit) return;  // it loads the game scene
    waited_ += ts::Time().unscaledDeltaTime();

    // Dots that count the half seconds, a bar that fills toward the give-up moment.
    static const char* const kDots[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    if (auto* t = loadingText.get()) t->text = kDots[static_cast<int>(waited_ * 2.0f) % 4];
    if (auto* f = loadingFill.get()) f->fillAmount = std::min(waited_ / kGiveUpSeconds, 1.0f);

    if (waited_ >= kGiveUpSeconds) {
        ts::Log().warning("The ad network did not start within 8 seconds; playing on without ads");
        goOn();
    }
}

void StartSceneLoader::goOn() {
    done_ = true;
    ts::Scenes().loadScene(ts::Scenes().activeSceneIndex() + 1);
}
