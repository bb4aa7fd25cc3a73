// Writes every sound of the game as a WAV file, for listening and for looking at waveforms and
// spectra (e.g. `sox pickup.wav -n spectrogram -o pickup.png`):
//   tallstack_render_sounds [OUT_DIR]
// A sound with a streak is written climbing it, step after step; the tune is written twice
// over, so its seam can be heard. Prints each file's length and peak.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameSounds.h"
#include "platform/audio/SoundRegistry.h"
#include "platform/audio/SoundSynth.h"

namespace {

void put(std::ofstream& f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// 16-bit mono PCM.
bool writeWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream f(path, std::ios::binary);
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    put(f, 36 + data, 4);
    f.write("WAVEfmt ", 8);
    put(f, 16, 4);
    put(f, 1, 2);  // PCM
    put(f, 1, 2);  // mono
    put(f, ts::kSoundRate, 4);
    put(f, ts::kSoundRate * 2, 4);
    put(f, 2, 2);
    put(f, 16, 2);
    f.write("data", 4);
    put(f, data, 4);
    for (float s : samples) {
        const float c = s < -1.0f ? -1.0f : s > 1.0f ? 1.0f : s;
        put(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))), 2);
    }
    return static_cast<bool>(f);
}

void report(const std::string& path, const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::fmax(peak, std::fabs(s));
    std::printf("%-28s %6.3f s  peak %.2f\n", path.c_str(), static_cast<double>(samples.size()) / ts::kSoundRate,
                static_cast<double>(peak));
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "sounds";
    std::filesystem::create_directories(dir);
    registerGameSounds();
    for (size_t id = 0; id < ts::SoundRegistry::count(); ++id) {
        const ts::SoundDef& def = ts::SoundRegistry::sound(id);
        std::vector<float> all;
        for (int step = 0; step < def.streakSteps; ++step) {
            const std::vector<float> one = ts::synthesize(def, step);
            all.insert(all.end(), one.begin(), one.end());
            if (def.streakSteps > 1) all.insert(all.end(), static_cast<size_t>(0.06f * ts::kSoundRate), 0.0f);
        }
        const std::string path = (dir / (std::string(def.name) + ".wav")).string();
        if (!writeWav(path, all)) return 1;
        report(path, all);
    }
    std::vector<float> tune = ts::synthesize(*ts::SoundRegistry::tune());
    const size_t once = tune.size();
    tune.insert(tune.end(), tune.begin(), tune.begin() + static_cast<std::ptrdiff_t>(once));
    const std::string path = (dir / "music.wav").string();
    if (!writeWav(path, tune)) return 1;
    report(path, tune);
    return 0;
}
