#pragma once
// The platform root: owns every engine module and runs one frame in the fixed order
// input -> physics steps -> per-frame hooks -> tweens -> after-frame hooks ->
// end-of-frame destroys -> scene load -> preference flush -> render.
#include <functional>
#include <memory>
#include <vector>

namespace ts {

// Each module is held by pointer, so only the files that use one see its header; game code
// reaches the common ones through the short forms their headers declare (Time(), Log(), ...).
class DebugLog;
class GameTime;
class PointerInput;
class PreferenceStore;
class Random;
class RenderWarmUp;
class Resources;
class SceneManager;
class TriggerWorld;
class TweenEngine;
struct Services;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the game runs on (one at a time; tests make their own).
    static Engine& get();
    static bool exists();

    GameTime& time() { return *time_; }
    PointerInput& input() { return *input_; }
    SceneManager& scenes() { return *scenes_; }
    TriggerWorld& physics() { return *physics_; }
    TweenEngine& tweens() { return *tweens_; }
    PreferenceStore& prefs() { return *prefs_; }
    DebugLog& log() { return *log_; }
    Random& random() { return *random_; }
    Resources& resources() { return *resources_; }
    Services& services() { return *services_; }
    RenderWarmUp& renderWarmUp() { return *renderWarmUp_; }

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
    std::unique_ptr<GameTime> time_;
    std::unique_ptr<PointerInput> input_;
    std::unique_ptr<DebugLog> log_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<TriggerWorld> physics_;
    std::unique_ptr<RenderWarmUp> renderWarmUp_;
    std::unique_ptr<SceneManager> scenes_;  // last member: its objects use the modules above
    std::vector<std::function<void()>> inputHooks_, endHooks_;
    std::vector<std::function<void(bool)>> focusHooks_;
    bool quit_ = false;
    bool quitting_ = false;  // a quit handler that quits again is not run twice
};

}  // namespace ts
