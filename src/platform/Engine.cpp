/*
 * Builds the engine's modules, publishes the one live engine through a static pointer and drives
 * the modules frame by frame. The free functions such as Time() and Scenes() go through
 * Engine::get(), so they need that pointer, which the constructor sets and the destructor clears.
 * Input and time begin their frame before the behaviours' hooks run. Losing focus and quitting
 * both notify the scenes first and save changed preferences afterwards.
 */
#include "platform/Engine.h"

#include <cassert>

#include "platform/DebugLog.h"
#include "platform/EngineExists.h"
#include "platform/GameTime.h"
#include "platform/PointerInput.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/TriggerWorld.h"
#include "platform/TweenEngine.h"
#include "platform/render/RenderWarmUp.h"
#include "platform/services/Services.h"

namespace ts {

Engine* Engine::current_ = nullptr;

Engine::Engine()
    : time_(std::make_unique<GameTime>()),
      input_(std::make_unique<PointerInput>()),
      log_(std::make_unique<DebugLog>()),
      random_(std::make_unique<Random>()),
      resources_(std::make_unique<Resources>()),
      services_(std::make_unique<Services>()),
      prefs_(std::make_unique<PreferenceStore>()),
      tweens_(std::make_unique<TweenEngine>()),
      physics_(std::make_unique<TriggerWorld>()),
      renderWarmUp_(std::make_unique<RenderWarmUp>()) {
    assert(!current_ && "one engine at a time");
    current_ = this;
    // Made once current_ is set and the other modules exist, so its constructor can reach them
    // through get(); Scenes() itself has nothing to return until this assignment is done.
    scenes_ = std::make_unique<SceneManager>();
    services_->analytics.setClock([this] { return time_->time(); });
    // Sound and haptics run on unscaled time, unlike analytics above, so a change of time scale
    // does not stretch their clocks.
    services_->sound.setClock([this] { return time_->unscaledTime(); });
    services_->haptics.setClock([this] { return time_->unscaledTime(); });
}

Engine::~Engine() {
    // Objects go first, while the modules they talk to and the scene manager itself are whole.
    scenes_->unloadAll();
    scenes_.reset();
    tweens_->clear();
    // Cleared last, so destructors run by the steps above can still call get().
    current_ = nullptr;
}

SoundPlayer& Sound() { return Engine::get().services().sound; }
GameTime& Time() { return Engine::get().time(); }
TweenEngine& Tweens() { return Engine::get().tweens(); }
PreferenceStore& Prefs() { return Engine::get().prefs(); }
DebugLog& Log() { return Engine::get().log(); }
SceneManager& Scenes() { return Engine::get().scenes(); }
Random& Rng() { return Engine::get().random(); }
PointerInput& Input() { return Engine::get().input(); }
TriggerWorld& Physics() { return Engine::get().physics(); }
Resources& Assets() { return Engine::get().resources(); }
Services& Sdks() { return Engine::get().services(); }
RenderWarmUp& WarmUp() { return Engine::get().renderWarmUp(); }
bool EngineExists() { return Engine::exists(); }

Engine& Engine::get() {
    assert(current_);
    return *current_;
}

bool Engine::exists() { return current_ != nullptr; }

void Engine::frame(float dt) {
    input_->beginFrame();
    time_->beginFrame(dt);
    if (services_->ads) services_->ads->update(time_->unscaledDeltaTime());
    for (auto& h : inputHooks_) h();
    scenes_->runStarts();

    // May be none or several: with 3, behaviours get onStep three times, each round followed by
    // one physics step of kFixedStep and another runStarts.
    const int steps = time_->takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        scenes_->forEachBehaviour([](Behaviour& b) { b.onStep(); }, Behaviour::Moments::step);
        physics_->step(GameTime::kFixedStep);
        scenes_->runStarts();
    }

    scenes_->forEachBehaviour([](Behaviour& b) { b.onUpdate(); }, Behaviour::Moments::update);
    // Tweens move after onUpdate and before onAfterFrame, so the latter sees this frame's tweened
    // values.
    tweens_->update(time_->deltaTime());
    scenes_->forEachBehaviour([](Behaviour& b) { b.onAfterFrame(); }, Behaviour::Moments::afterFrame);

    scenes_->tickDelayedDestroys(time_->deltaTime());
    scenes_->sweepDestroyed();
    scenes_->processPendingLoad();
    for (auto& h : endHooks_) h();
    // After the end hooks, so their preference changes join this frame's single flush.
    if (prefs_->dirty()) prefs_->flush();
}

void Engine::setFocus(bool focused) {
    // The run waits for the player: the web page stops its frames in the background, and the
    // desktop window, which keeps drawing, pauses game time and sound instead.
    time_->setPaused(!focused);
    services_->sound.setPaused(!focused);
    scenes_->broadcastFocus(focused);
    for (auto& hook : focusHooks_) hook(focused);
    if (!focused && prefs_->dirty()) prefs_->flush();
}

void Engine::quit() {
    if (quitting_) return;
    quitting_ = true;
    scenes_->broadcastQuit();
    if (prefs_->dirty()) prefs_->flush();
    // Set last: quitRequested() stays false while the quit handlers and the flush run.
    quit_ = true;
}

}  // namespace ts
