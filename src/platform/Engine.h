#pragma once
// The platform root: owns every engine module and runs one frame in the fixed order
// input -> physics steps -> per-frame hooks -> tweens -> after-frame hooks ->
// end-of-frame destroys -> scene load -> preference flush -> render.
#include <functional>
#include <memory>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/GameTime.h"
#include "platform/PointerInput.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/TriggerWorld.h"
#include "platform/TweenEngine.h"
#include "platform/render/RenderWarmUp.h"

namespace ts {

// The outside SDKs and the sound service (platform/services/Services.h): only the files that
// use them see their headers.
struct Services;
class SoundPlayer;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the game runs on (one at a time; tests make their own).
    static Engine& get();
    static bool exists();

    GameTime& time() { return time_; }
    PointerInput& input() { return input_; }
    SceneManager& scenes() { return *scenes_; }
    TriggerWorld& physics() { return physics_; }
    TweenEngine& tweens() { return tweens_; }
    PreferenceStore& prefs() { return prefs_; }
    DebugLog& log() { return log_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    Services& services() { return *services_; }
    RenderWarmUp& renderWarmUp() { return renderWarmUp_; }

    // One frame of `dt` real seconds.
    void frame(float dt);

    // Modules that need a moment of their own: right after input (UI dispatch), and at the
    // end of the frame, after its destroys and scene loads.
    void addInputHook(std::function<void()> f) { inputHooks_.push_back(std::move(f)); }
    void addEndOfFrameHook(std::function<void()> f) { endHooks_.push_back(std::move(f)); }

    // Called on focus changes before the preferences flush (a hidden page may not come back).
    void addFocusHook(std::function<void(bool)> f) { focusHooks_.push_back(std::move(f)); }
    void setFocus(bool focused);
    void quit();
    bool quitRequested() const { return quit_; }

private:
    static Engine* current_;
    GameTime time_;
    PointerInput input_;
    DebugLog log_;
    Random random_;
    Resources resources_;
    std::unique_ptr<Services> services_;
    PreferenceStore prefs_;
    TweenEngine tweens_;
    TriggerWorld physics_;
    RenderWarmUp renderWarmUp_;
    std::unique_ptr<SceneManager> scenes_;  // last member: its objects use the modules above
    std::vector<std::function<void()>> inputHooks_, endHooks_;
    std::vector<std::function<void(bool)>> focusHooks_;
    bool quit_ = false;
    bool quitting_ = false;  // a quit handler that quits again is not run twice
};

// Short forms for game code.
inline GameTime& Time() { return Engine::get().time(); }
inline TweenEngine& Tweens() { return Engine::get().tweens(); }
inline PreferenceStore& Prefs() { return Engine::get().prefs(); }
inline DebugLog& Log() { return Engine::get().log(); }
inline SceneManager& Scenes() { return Engine::get().scenes(); }

}  // namespace ts
