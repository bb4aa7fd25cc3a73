/*
 * Enabling the component starts a run: clones are made at the original's place, all coins burst
 * outward, and after a wait they fly to the target. The original leaves last, and its arrival
 * calls cleanUp, which destroys the clones and deactivates the object. Callbacks that return to
 * this component hold a Ref and do nothing once it is gone.
 */
#include "world/CoinParticleController.h"

#include "core/SoundId.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/TweenEngine.h"
#include "platform/services/Services.h"

namespace {
// Longer than the slowest burst, 0.5 s, so no coin still has its outward move running when its
// flight starts.
constexpr float kWaitBeforeFlight = 0.8f;
constexpr float kSlowModeGap = 0.05f;
// The last clones leave together with the original or earlier, but one that drew more than 0.6 s
// is still flying when the original lands; cleanUp stops it.
constexpr float kOriginalFlight = 0.6f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kShrinkFactor = 1.3f;
// Each coin's own time (s) for the burst out and the flight in, between these.
constexpr float kBurstFastest = 0.2f, kBurstSlowest = 0.4f, kOriginalBurstSlowest = 0.5f;
constexpr float kFlightFastest = 0.2f, kFlightSlowest = 0.7f;
}  // namespace

void CoinParticleController::onEnable() {
    ts::GameObject* original = coinOriginal.get();
    if (!original) return;
    ts::Transform* parent = original->transform().parent();
    for (int i = 0; i < spawnAmount; ++i) {
        // Clones get the original's parent, so the local positions used later mean the same for
        // all coins.
        ts::GameObject& clone =
            ts::instantiate(*original, original->transform().position(), original->transform().rotation(), parent);
        coins.push_back(ts::Ref<ts::GameObject>(&clone));
    }
    for (const auto& coin : coins)
        if (ts::GameObject* c = coin.get()) burst(*c, kBurstFastest, kBurstSlowest);
    burst(*original, kBurstFastest, kOriginalBurstSlowest);

    ts::Ref<CoinParticleController> self(this);
    ts::Tweens().start(ts::TweenDef::timer(kWaitBeforeFlight, &gameObject())).onComplete([self] {
        if (self) self->flyIn();
    });
}

void CoinParticleController::burst(ts::GameObject& coin, float minSeconds, float maxSeconds) {
    ts::Random& random = ts::Rng();
    // With the top excluded, x runs from -156 to 156 and y from -132 to 169.
    const float x = static_cast<float>(random.range(-156, 157));  // int ranges exclude the top
    const float y = static_cast<float>(random.range(-132, 170));
    ts::TweenDef out =
        ts::TweenDef::moveLocal(coin.transform(), {x, y, 0.0f}, random.range(minSeconds, maxSeconds));
    out.ease = ts::Ease::OutSine;
    ts::Tweens().start(out);
}

void CoinParticleController::flyIn() {
    if (slowMode) {
        sendNextSlowly(0);
        return;
    }
    for (size_t i = 0; i < coins.size(); ++i) launch(i);
    sendOriginal();
}

// Each timer launches one coin and sets up the next. Three clones leave at 0.05, 0.10 and 0.15 s,
// and the original goes together with the third; with no clones it goes at once.
void CoinParticleController::sendNextSlowly(size_t index) {
    if (index >= coins.size()) {
        sendOriginal();
        return;
    }
    ts::Ref<CoinParticleController> self(this);
    ts::Tweens().start(ts::TweenDef::timer(kSlowModeGap, &gameObject())).onComplete([self, index] {
        if (!self) return;
        self->launch(index);
        self->sendNextSlowly(index + 1);
    });
}

void CoinParticleController::launch(size_t index) {
    ts::GameObject* coin = coins[index].get();
    ts::GameObject* target = uiCoinImage.get();
    if (!coin || !target) return;
    ts::Transform& t = coin->transform();
    // The target's local position is used as the coin's own, so the coin lands on the icon only if
    // both parents share the same space.
    ts::TweenDef fly = ts::TweenDef::moveLocal(t, target->transform().localPosition(),
                                               ts::Rng().range(kFlightFastest, kFlightSlowest));
    fly.ease = ts::Ease::InQuart;
    ts::Tweens().start(fly).onComplete([] {
        ts::Sdks().haptics.pulse(ts::HapticKind::Medium);
        ts::Sound().play(SoundId::CoinArrive);
    });
    // Runs beside the flight and is over within the shortest one, 0.2 s. A scale of 1 ends at
    // about 0.77.
    ts::Tweens().start(ts::TweenDef::scale(t, t.localScale() / kShrinkFactor, kShrinkSeconds));
}

void CoinParticleController::sendOriginal() {
    ts::GameObject* original = coinOriginal.get();
    ts::GameObject* target = uiCoinImage.get();
    // A run needs both objects to end, since cleanUp is called only when this flight completes.
    if (!original || !target) return;
    ts::TweenDef fly = ts::TweenDef::moveLocal(original->transform(), target->transform().localPosition(), kOriginalFlight);
    fly.ease = ts::Ease::InQuart;
    ts::Ref<CoinParticleController> self(this);
    ts::Tweens().start(fly).onComplete([self] {
        if (self) self->cleanUp();
    });
}

void CoinParticleController::cleanUp() {
    for (const auto& coin : coins)
        if (ts::GameObject* c = coin.get()) {
            // A clone still under way arrives nowhere: no late pulse in this frame.
            ts::Tweens().killTarget(c->transform());
            ts::Scenes().destroy(*c);
        }
    // The next run bursts everything in this list, so the old references must not stay in it.
    coins.clear();
    if (ts::GameObject* original = coinOriginal.get()) original->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    gameObject().setActive(false);
}
