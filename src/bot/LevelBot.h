#pragma once
// The level bot: plays the game scene through the real pointer, as a player would. When a
// level waits for its first tap it taps; then it holds the finger down and drags sideways
// toward the hand x its planner picks, until the finish. Runs after every frame and
// queues the next frame's pointer events. In careless mode it only holds and runs
// straight, the baseline a good run is measured against; in human mode it steers as a
// person would (HumanHand: late, a little off, seeing only what the screen shows).
#include <glm/vec2.hpp>

#include "bot/BotPlanner.h"
#include "bot/BotSight.h"
#include "bot/HumanHand.h"
#include "platform/Object.h"

namespace ts {
class Engine;
class GameObject;
}
class EX_GameManager;
class HitCheck;

class LevelBot {
public:
    enum class Mode { Off, Steer, Careless, Human };

    // `seed` draws the human mode's slips.
    void setMode(Mode m, unsigned seed = 1) {
        mode_ = m;
        human_.reset(seed);
    }
    Mode mode() const { return mode_; }
    // Call after every frame of `engine`.
    void afterFrame(ts::Engine& engine);

private:
    void press(ts::Engine& engine, glm::vec2 fraction);
    void release(ts::Engine& engine);
    void steer(ts::Engine& engine, EX_GameManager& gm);

    Mode mode_ = Mode::Off;
    ts::Ref<EX_GameManager> level_;  // the scene's manager the bot is playing
    BotSight sight_;
    BotPlanner planner_;
    HumanHand human_;
    std::vector<BotBill> bills_;
    // The row's bills as last read, in the row's order: their HitChecks are looked up once.
    struct Carried {
        ts::ObjectId bill;
        ts::Ref<HitCheck> check;
    };
    std::vector<Carried> carried_;
    ts::Ref<ts::GameObject> camera_;
    glm::vec2 pointer_{0.5f, 0.35f};  // screen fractions
    bool held_ = false;
    bool tapping_ = false;
};
