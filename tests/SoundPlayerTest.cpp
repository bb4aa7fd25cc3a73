// The sound service's rules as the game meets them: the switch, merged requests, streaks and
// the tune, seen through a recording output and the engine's own clock and focus.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "EngineTest.h"
#include "GameSound.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace {

struct Recorder : ts::SoundOutput {
    std::vector<std::pair<SoundId, int>>* plays;
    bool* music;
    Recorder(std::vector<std::pair<SoundId, int>>* p, bool* m) : plays(p), music(m) {}
    void play(size_t sound, int step) override { plays->emplace_back(static_cast<SoundId>(sound), step); }
    void setMusicPlaying(bool on) override { *music = on; }
};

struct SoundPlayerTest : EngineTest {
    std::vector<std::pair<SoundId, int>> heard;
    bool music = false;
    ts::SoundPlayer& sound = ts::Sdks().sound;
    SoundPlayerTest() { sound.setOutput(std::make_unique<Recorder>(&heard, &music)); }

    // `id` at each of `seconds` (from now, in whole frames); the streak steps heard.
    std::vector<int> playAt(SoundId id, const std::vector<float>& seconds) {
        heard.clear();
        float now = 0.0f;
        for (float t : seconds) {
            run(t - now);
            now = t;
            sound.play(id);
        }
        std::vector<int> steps;
        for (const auto& [played, step] : heard) steps.push_back(played == id ? step : -1);
        return steps;
    }
};

TEST_F(SoundPlayerTest, StreaksClimbWhileQuickAndStartAgainAfterAPause) {
    const ts::SoundDef& pickup = gameSound(SoundId::Pickup);
    const float quick = pickup.streakWindow / 2, pause = pickup.streakWindow * 2;
    ASSERT_GT(quick, pickup.merge);
    const int top = pickup.streakSteps - 1;

    struct Case {
        const char* what;
        std::vector<float> at;
        std::vector<int> steps;
    };
    std::vector<float> long_run;
    std::vector<int> capped;
    for (int i = 0; i < top + 3; ++i) {
        long_run.push_back(quick * static_cast<float>(i));
        capped.push_back(std::min(i, top));
    }
    const Case cases[] = {
        {"a quick row climbs", {0, quick, 2 * quick, 3 * quick}, {0, 1, 2, 3}},
        {"a pause starts it again", {0, quick, quick + pause, 2 * quick + pause}, {0, 1, 0, 1}},
        {"it stops at the top step", long_run, capped},
    };
    for (const Case& c : cases) {
        run(pause);  // each case after a pause of its own
        EXPECT_EQ(playAt(SoundId::Pickup, c.at), c.steps) << c.what;
    }
    // A sound without a streak always plays at its only step.
    run(pause);
    EXPECT_EQ(playAt(SoundId::Tap, {0, 0.2f, 0.4f}), (std::vector<int>{0, 0, 0}));
}

TEST_F(SoundPlayerTest, RequestsWithinASoundsMergeTimeMakeOneSound) {
    const float merge = gameSound(SoundId::GateUp).merge;
    // A row of bills through one gate: a request every frame for longer than the merge time.
    for (int i = 0; i < 20; ++i) {
        sound.play(SoundId::GateUp);
        sound.play(SoundId::Pickup);  // other sounds keep their own times
        frame();
    }
    ASSERT_LT(20 * kFrame, merge);
    int gates = 0, pickups = 0;
    for (const auto& [id, step] : heard) (id == SoundId::GateUp ? gates : pickups) += 1;
    EXPECT_EQ(gates, 1);
    EXPECT_GT(pickups, 5);
    run(merge);
    sound.play(SoundId::GateUp);
    EXPECT_EQ(heard.back().first, SoundId::GateUp) << "the next gate sounds again";
    // What was heard is what the automation lists.
    EXPECT_EQ(sound.take().size(), heard.size());
    EXPECT_TRUE(sound.take().empty());
}

TEST_F(SoundPlayerTest, SwitchedOffNothingIsPlayedOrListedAndTheTuneStops) {
    sound.setMusic(true);
    EXPECT_TRUE(music);
    sound.setEnabled(false);
    EXPECT_FALSE(music);
    sound.play(SoundId::Win);
    sound.play(SoundId::Pickup);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(sound.take().empty());

    sound.setEnabled(true);
    EXPECT_TRUE(music);
    sound.play(SoundId::Win);
    EXPECT_EQ(sound.take(), std::vector<size_t>{soundIndex(SoundId::Win)});
}

TEST_F(SoundPlayerTest, TheTuneWaitsForTheGameToWantItAndWhileTheAppHasNoFocus) {
    EXPECT_FALSE(music) << "the start scene is silent";
    sound.setMusic(true);
    EXPECT_TRUE(music);
    engine.get().setFocus(false);
    EXPECT_FALSE(music);
    sound.setEnabled(false);
    engine.get().setFocus(true);
    EXPECT_FALSE(music) << "switched off";
    sound.setEnabled(true);
    EXPECT_TRUE(music);
    EXPECT_TRUE(sound.musicPlaying());
}

TEST_F(SoundPlayerTest, WithoutADeviceSoundsAreListedAllTheSame) {
    sound.setOutput(nullptr);
    sound.play(SoundId::Pickup);
    frame();
    sound.play(SoundId::Win);
    EXPECT_EQ(sound.take(), (std::vector<size_t>{soundIndex(SoundId::Pickup), soundIndex(SoundId::Win)}));
}

TEST_F(SoundPlayerTest, AnIndexPastTheRegisteredSoundsIsIgnored) {
    sound.play(soundIndex(SoundId::Count));
    sound.play(size_t{1000});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(sound.take().empty());
}

}  // namespace
