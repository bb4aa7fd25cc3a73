// The synthesiser's output for every row of the game's sound table and for the tune: what a
// player would hear as a fault (clipping, a click, a wrong length, a streak that does not climb).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "GameSound.h"
#include "platform/audio/SoundSynth.h"

namespace {

using ts::SoundRegistry;

float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Frequency of the strongest partial's cycles, by rising zero crossings over the whole sound.
float zeroCrossingHz(const std::vector<float>& s) {
    int rising = 0;
    for (size_t i = 1; i < s.size(); ++i) rising += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return static_cast<float>(rising) * ts::kSoundRate / static_cast<float>(s.size());
}

size_t expectedSamples(const ts::SoundDef& d) {
    return static_cast<size_t>(std::lround((d.noteStep * static_cast<float>(d.noteCount - 1) + d.length) * ts::kSoundRate));
}

TEST(SoundSynth, EverySoundAtEveryStreakStepIsCleanAndAsLongAsItsRow) {
    ASSERT_EQ(SoundRegistry::count(), soundIndex(SoundId::Count));
    for (size_t id = 0; id < SoundRegistry::count(); ++id) {
        const ts::SoundDef& def = SoundRegistry::sound(id);
        for (int step = 0; step < def.streakSteps; ++step) {
            SCOPED_TRACE(std::string(def.name) + " step " + std::to_string(step));
            const std::vector<float> s = ts::synthesize(def, step);
            ASSERT_EQ(s.size(), expectedSamples(def));
            EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
            // Headroom: several sounds over the tune must still not clip.
            EXPECT_LE(peak(s), 0.6f);
            EXPECT_GE(peak(s), 0.05f) << "audible";
            // No click: it starts from silence and fades out to it.
            EXPECT_LT(std::fabs(s.front()), 0.01f);
            EXPECT_LT(std::fabs(s.back()), 0.01f);
        }
    }
}

TEST(SoundSynth, APickupStreakClimbsThePentatonicScaleStepByStep) {
    const ts::SoundDef& pickup = gameSound(SoundId::Pickup);
    ASSERT_GT(pickup.streakSteps, 5);
    float previous = 0.0f;
    for (int step = 0; step < pickup.streakSteps; ++step) {
        const float hz = zeroCrossingHz(ts::synthesize(pickup, step));
        const float wanted = std::exp2(static_cast<float>(ts::streakSemitones(step)) / 12.0f);
        const float first = zeroCrossingHz(ts::synthesize(pickup, 0));
        EXPECT_GT(hz, previous) << "step " << step;
        EXPECT_NEAR(hz / first, wanted, 0.03f * wanted) << "step " << step;
        previous = hz;
    }
    // 0, 2, 4, 7, 9 semitones, then the same an octave up.
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    for (int step = 0; step < 11; ++step) EXPECT_EQ(ts::streakSemitones(step), scale[step]);
}

TEST(SoundSynth, ASoundPlaysAtItsPitchAndGlidesByItsSweep) {
    ts::SoundDef steady;
    steady.pitch = 500.0f;
    steady.length = 0.5f;
    steady.decay = 10.0f;
    EXPECT_NEAR(zeroCrossingHz(ts::synthesize(steady)), 500.0f, 10.0f);
    ts::SoundDef glide = steady;
    glide.sweep = 2.0f;  // 500 -> 1000 Hz geometrically: the mean frequency is 500 / ln 2
    EXPECT_NEAR(zeroCrossingHz(ts::synthesize(glide)), 500.0f / std::log(2.0f), 15.0f);
}

float biggestStep(const std::vector<float>& s) {
    float biggest = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, std::fabs(s[i] - s[i - 1]));
    return biggest;
}

TEST(SoundSynth, TheTuneIsAQuietLoopOfItsSteps) {
    ASSERT_NE(SoundRegistry::tune(), nullptr);
    const ts::MusicTune& tune = *SoundRegistry::tune();
    const std::vector<float> s = ts::synthesize(tune);
    ASSERT_EQ(s.size(), static_cast<size_t>(std::lround(tune.stepSeconds * ts::MusicTune::kSteps * ts::kSoundRate)));
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
    EXPECT_GT(peak(s), 0.05f);
    // Under the effects: below the peak of the louder half of them.
    std::vector<float> effects;
    for (size_t id = 0; id < SoundRegistry::count(); ++id) effects.push_back(peak(ts::synthesize(SoundRegistry::sound(id))));
    std::sort(effects.begin(), effects.end());
    EXPECT_LT(peak(s), effects[effects.size() / 2]);
    EXPECT_LE(std::fabs(s.front() - s.back()), biggestStep(s));
}

TEST(SoundSynth, ANoteRingingPastTheTunesEndGoesOnAtItsStart) {
    ts::MusicTune tune;
    tune.stepSeconds = 0.05f;
    ts::MusicTune::Track& track = tune.tracks[0];
    track.voice.length = 0.3f;  // six steps: from the last step, five of them wrap around
    track.voice.decay = 1.0f;
    track.steps.fill(ts::MusicTune::kRest);
    track.steps.back() = 69;
    for (size_t t = 1; t < tune.tracks.size(); ++t) tune.tracks[t].steps.fill(ts::MusicTune::kRest);

    const std::vector<float> s = ts::synthesize(tune);
    const size_t wrapped = static_cast<size_t>(0.2f * ts::kSoundRate);
    EXPECT_GT(peak({s.begin(), s.begin() + static_cast<std::ptrdiff_t>(wrapped)}), 0.1f) << "the tail sounds at the start";
    EXPECT_LE(std::fabs(s.front() - s.back()), biggestStep(s)) << "no seam";
}

// The automation's `sounds` names a sound by its row's name; the page's table says what each is.
TEST(SoundSynth, EverySoundIsInTheTableOfTheSoundPage) {
    std::ifstream in(TALLSTACK_SOURCE_DIR "/docs/sound.md");
    std::string tableRows;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("| `", 0) == 0) tableRows += line.substr(0, line.find(" | ", 2)) + "\n";
    for (size_t id = 0; id < SoundRegistry::count(); ++id) {
        const std::string name = SoundRegistry::sound(id).name;
        EXPECT_NE(tableRows.find("`" + name + "`"), std::string::npos)
            << "docs/sound.md, \"The sounds\": no row names `" << name << "`";
    }
}

}  // namespace
