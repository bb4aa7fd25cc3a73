/*
 * Plays one level with the bot in fixed steps of 1/60 s and gathers what happened into a
 * LevelRunResult. Each pass runs a frame, lets the bot queue pointer events for the next one, then
 * reads the game's state. Timing starts at the first frame seen in Play and stops at the finish
 * line, but the loop goes on to Win, Lose or the frame limit.
 */
#include "bot/LevelRun.h"

#include <algorithm>

#include "bot/FreshGame.h"
#include "bot/RunPacing.h"
#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/LevelReward.h"
#include "platform/GameTime.h"
#include "run/LevelLayout.h"
#include "world/PlayerRunnerController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPathEvery = 6;  // frames between two points of the recorded path

int balanceFaults(ts::DebugLog& log) {
    int n = 0;
    // Searching back from position 0 can match only there, so this tests for a prefix.
    for (const ts::LogLine& line : log.take())
        if (line.text.rfind("Hand score out of balance", 0) == 0) ++n;
    return n;
}

void observe(RunPacing& pacing, const EX_GameManager& gm, const PlayerRunnerController& runner, float frameTime) {
    const float runnerZ = runner.transform().position().z;
    // The front is the farthest z among runner, hand and bills, so with an empty row and no hand
    // it is the runner's own.
    float front = runnerZ;
    if (const ts::GameObject* hand = gm.cashBase.get()) front = hand->transform().position().z;
    for (const ts::Ref<ts::GameObject>& ref : gm.moneys)
        if (const ts::GameObject* bill = ref.get()) front = std::max(front, bill->transform().position().z);
    pacing.observe(frameTime, runnerZ, front, static_cast<int>(gm.moneys.size()));
}

}  // namespace

LevelRunResult runLevelWithBot(const std::string& levelsDir, int index, const LevelRunOptions& options) {
    LevelRunResult r;
    FreshGame game(levelsDir, index, options.contentDir, options.seed);
    ts::Engine& engine = game.engine();
    if (const LevelLayout* layout = engine.scenes().findObjectOfType<LevelLayout>()) r.name = layout->file->name;

    LevelBot bot;
    // One seed feeds both the engine's random numbers and the human mode's slips.
    bot.setMode(options.mode, options.seed);
    RunPacing pacing;
    double started = -1.0;
    const int limit = static_cast<int>(options.timeLimit / kFrame);
    for (; r.frames < limit; ++r.frames) {
        engine.frame(kFrame);
        bot.afterFrame(engine);
        r.balanceFaults += balanceFaults(engine.log());
        EX_GameManager* gm = EX_GameManager::Instance();
        if (!gm) break;
        const PlayerRunnerController* runner = gm->playerRunnerController.get();
        if (r.frames == 0) pacing.gather();
        if (started < 0.0 && gm->state == EX_GameManager::STATE::Play) started = engine.time().time();
        if (started >= 0.0 && runner && !r.finished) {
            observe(pacing, *gm, *runner, engine.time().deltaTime());
            const glm::vec3 at = runner->transform().position();
            if (r.path.empty() || r.frames % kPathEvery == 0 || runner->finishLine)
                r.path.push_back({at.x, at.z, gm->handScore});
        }
        // Set after the block above, so the finishing frame still reaches the pacing and the path,
        // and later frames don't.
        if (runner && runner->finishLine && !r.finished) {
            r.finished = true;
            r.runSeconds = static_cast<float>(engine.time().time() - started);
        }
        // Copied every frame while multiply is exactly 0.9, so handScore keeps the last value from
        // before the multiplier changed. A level that ends still at 0.9 reports a multiplier of 1.
        if (gm->multiply == 0.9f) r.handScore = gm->handScore;
        if (gm->state == EX_GameManager::STATE::Win || gm->state == EX_GameManager::STATE::Lose) {
            r.won = gm->state == EX_GameManager::STATE::Win;
            r.multiplier = gm->multiply == 0.9f ? 1.0f : gm->multiply;
            r.reward = r.won ? static_cast<int>(LevelReward::Of(gm->handScore, 1)) : 0;
            r.rewardX3 = r.won ? LevelReward::Of(gm->handScore, 3) : 0;
            if (runner) r.pileHeight = runner->transform().position().y;
            break;
        }
    }
    r.longestEmpty = pacing.longestEmpty();
    r.longestEmptyZ = pacing.longestEmptyZ();
    r.atms = pacing.atms();
    r.obstacles = pacing.obstacles();
    return r;
}
