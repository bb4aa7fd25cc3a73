/*
 * Plays the first three levels twice with the bot, once with default options and once in careless
 * mode, and prints the figures side by side. It expects nothing of them, so the output is for
 * reading.
 */
#include <gtest/gtest.h>

#include "bot/LevelRun.h"

TEST(BotScratch, LevelOne) {
    for (int i = 0; i < 3; ++i) {
        LevelRunResult r = runLevelWithBot(TALLSTACK_SOURCE_DIR "/content/levels", i);
        printf("%s finished=%d won=%d hs=%.1f h=%.1f x%.1f reward=%d t=%.1f frames=%d faults=%d\n", r.name.c_str(),
               r.finished, r.won, r.handScore, r.pileHeight, r.multiplier, r.reward, r.runSeconds, r.frames,
               r.balanceFaults);
        LevelRunOptions o; o.mode = LevelBot::Mode::Careless;
        r = runLevelWithBot(TALLSTACK_SOURCE_DIR "/content/levels", i, o);
        printf("  careless: finished=%d won=%d hs=%.1f reward=%d t=%.1f\n", r.finished, r.won, r.handScore, r.reward, r.runSeconds);
    }
}
