#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace ts {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kFadeSeconds = 0.006f;  // a note's end is faded, never cut (a cut clicks)

size_t samplesOf(float seconds) { return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kSoundRate)); }

// sin(2 pi x) for x >= 0, by a polynomial within 2e-4 of it (inaudible) at a fraction of
// std::sin's cost: the start-up renders over a million of them.
float cycleSin(float x) {
    float t = x - static_cast<float>(static_cast<int>(x)) - 0.5f;  // sin(2 pi x) = -sin(2 pi t), t in [-0.5, 0.5)
    if (t > 0.25f) t = 0.5f - t;
    else if (t < -0.25f) t = -0.5f - t;
    const float a = kTwoPi * t, a2 = a * a;
    return -a * (1.0f - a2 / 6.0f * (1.0f - a2 / 20.0f * (1.0f - a2 / 42.0f)));
}

float oscillator(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine:
            return cycleSin(phase);
        case Wave::Triangle:
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Wave::Square:
            return 1.1f * (cycleSin(phase) + cycleSin(3.0f * phase) / 3.0f + cycleSin(5.0f * phase) / 5.0f);
        case Wave::Noise:
            break;
    }
    return 0.0f;
}

// Adds one note of `def` at `hz` to `out` from sample `start`; with `wrap`, what runs past
// the end continues at the beginning.
void addNote(std::vector<float>& out, size_t start, const SoundDef& def, float hz, bool wrap) {
    const size_t count = samplesOf(def.length);
    if (count == 0 || out.empty()) return;
    const float rate = static_cast<float>(kSoundRate);
    const float fade = std::max(1.0f, std::min(kFadeSeconds * rate, static_cast<float>(count) / 2.0f));
    const size_t fadeSamples = static_cast<size_t>(fade);
    const size_t attack = samplesOf(def.attack);
    // Per-sample factors: the pitch glides geometrically, the level falls exponentially.
    const float glide = std::exp(std::log(std::max(def.sweep, 1e-3f)) / static_cast<float>(count));
    const float fall = std::exp(-1.0f / (std::max(def.decay, 1e-4f) * rate));
    const bool noisy = def.wave == Wave::Noise || def.noise > 0.0f;
    const float noiseShare = def.wave == Wave::Noise ? 1.0f : def.noise;
    const float norm = def.gain / (def.wave == Wave::Noise ? 1.0f : 1.0f + def.shimmer + def.noise);

    float increment = hz / rate, phase = 0.0f, level = 1.0f, bell = def.shimmer, lowpass = 0.0f, pole = 1.0f, poleGain = 0.5f;
    size_t at = wrap ? start % out.size() : start;
    if (at >= out.size()) return;
    uint32_t seed = 0x9E3779B9u ^ static_cast<uint32_t>(hz * 16.0f);
    for (size_t i = 0; i < count; ++i) {
        float s = oscillator(def.wave, phase);
        if (bell > 1e-5f) s += bell * cycleSin(2.0f * phase);
        if (noisy) {
            seed = seed * 1664525u + 1013904223u;
            const float white = static_cast<float>(seed >> 8) * (2.0f / 16777216.0f) - 1.0f;
            // One pole at the note's pitch; the gain brings its level back to that of white noise.
            if (i == 0 || def.sweep != 1.0f) {
                pole = std::min(1.0f, 1.0f - std::exp(-kTwoPi * increment));
                poleGain = std::sqrt((2.0f - pole) / pole) * 0.5f;
            }
            lowpass += pole * (white - lowpass);
            s += noiseShare * lowpass * poleGain;
        }
        float env = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : level;
        if (count - i < fadeSamples) env *= static_cast<float>(count - i) / fade;
        out[at] += norm * env * s;
        if (++at == out.size()) {
            if (!wrap) break;
            at = 0;
        }

        if (i >= attack) {
            level *= fall;
            bell *= fall;  // on top of the level: the partial dies twice as fast
        }
        increment *= glide;
        phase += increment;
        if (phase >= 1.0f) phase -= 1.0f;  // an increment is under a cycle: pitches stay below the rate
    }
}

float midiHz(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

}  // namespace

int streakSemitones(int step) {
    static constexpr int kScale[] = {0, 2, 4, 7, 9};
    step = std::max(step, 0);
    return 12 * (step / 5) + kScale[step % 5];
}

std::vector<float> synthesize(const SoundDef& def, int streakStep) {
    const int notes = std::clamp<int>(def.noteCount, 1, static_cast<int>(def.notes.size()));
    std::vector<float> out(samplesOf(def.noteStep * static_cast<float>(notes - 1) + def.length), 0.0f);
    const int raise = streakSemitones(streakStep);
    for (int n = 0; n < notes; ++n) {
        const float hz = def.pitch * std::exp2(static_cast<float>(def.notes[static_cast<size_t>(n)] + raise) / 12.0f);
        addNote(out, samplesOf(def.noteStep * static_cast<float>(n)), def, hz, false);
    }
    return out;
}

std::vector<float> synthesize(const MusicTune& tune) {
    std::vector<float> out(samplesOf(tune.stepSeconds * MusicTune::kSteps), 0.0f);
    for (const MusicTune::Track& track : tune.tracks)
        for (int step = 0; step < MusicTune::kSteps; ++step) {
            const int note = track.steps[static_cast<size_t>(step)];
            if (note == MusicTune::kRest) continue;
            addNote(out, samplesOf(tune.stepSeconds * static_cast<float>(step)), track.voice, midiHz(note), true);
        }
    return out;
}

}  // namespace ts
