#include "platform/DebugLog.h"
#include "platform/GameTime.h"
#include "platform/SceneManager.h"
#include "services/StartSceneLoader.h"

#include <cmath>

namespace {

// The bar after its first fifth: what is prepared, then a share creeping on while the network
// is awaited (how long that takes nobody knows), so it never stands still and never fills up
// before the game scene is there.
constexpr float kPreparedShare = 0.5f;
constexpr float kWaitShare = 0.25f;
constexpr float kWaitScale = 1.5f;  // seconds

}  // namespace

void StartSceneLoader::onStart() {
    // Not the first start scene of this run: the network had its chance already.
    if (auto* own = sceneAdManager.get(); own && own->duplicate()) goOn();
}

void StartSceneLoader::onUpdate() {
    if (done_) return;
    if (ADManager* ads = ADManager::Instance.get(); ads && ads->isSdkInit) {
        handOver();  // the game scene loads at the end of this frame
        return;
    }
    waited_ += ts::Time().unscaledDeltaTime();
    if (!firstFrame_ && preparation)
        for (int i = 0; i < kStepsPerFrame && preparation->step(); ++i) {
        }
    firstFrame_ = false;
    if (auto* s = splash.get()) {
        const float prepared = preparation ? preparation->progress() : 1.0f;
        s->progress = kStartedShare + kPreparedShare * prepared + kWaitShare * (1.0f - std::exp(-waited_ / kWaitScale));
    }

    if (waited_ >= kGiveUpSeconds) {
        ts::Log().warning("The ad network did not start within 8 seconds; playing on without ads");
        goOn();
    }
}

void StartSceneLoader::handOver() {
    done_ = true;
    if (auto* s = splash.get()) s->handOver();
}

void StartSceneLoader::goOn() {
    handOver();
    ts::Scenes().loadScene(ts::Scenes().activeSceneIndex() + 1);
}
