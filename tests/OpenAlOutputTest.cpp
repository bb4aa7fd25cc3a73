// The audio device end to end: OpenAL Soft's wave writer stands in for a sound card, so what
// the game sends the device can be read back as samples; a device that is not there leaves
// one log line and nothing on the console.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <thread>

#include "TestEngine.h"
#include "GameSound.h"
#include "TallstackProcess.h"
#include "platform/DebugLog.h"
#include "platform/audio/OpenAlOutput.h"
#include "platform/audio/SoundSynth.h"
#include "platform/services/Services.h"

namespace {

// The 16-bit samples of a WAV file's data chunk (what the writer has flushed so far).
std::vector<int16_t> wavSamples(const std::string& bytes) {
    const size_t at = bytes.find("data");
    std::vector<int16_t> s;
    if (at == std::string::npos) return s;
    for (size_t i = at + 8; i + 1 < bytes.size(); i += 2) {
        int16_t v;
        std::memcpy(&v, bytes.data() + i, 2);
        s.push_back(v);
    }
    return s;
}

float peak(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return static_cast<float>(p) / 32767.0f;
}

// Samples from the first to the last one above a whisper.
size_t audibleSpan(const std::vector<int16_t>& s) {
    size_t first = s.size(), last = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (std::abs(static_cast<int>(s[i])) > 300) {
            first = std::min(first, i);
            last = i;
        }
    return first < s.size() ? last - first + 1 : 0;
}

// OpenAL reads its configuration once a process, at its first call.
void useOpenAlConfig(const TempFolder& tmp, const std::string& text) {
    ::setenv("ALSOFT_CONF", tmp.write("alsoft.conf", text).c_str(), 1);
}

// In a fresh process of its own, whatever configuration this one has read.
TEST(OpenAlOutputDeathTest, AMissingDeviceLeavesOneLogLineAndASilentConsole) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TempFolder tmp;
            // ALSA with a card that is not there: its library complains on the console.
            useOpenAlConfig(tmp, "[general]\ndrivers = alsa\n[alsa]\ndevice = tallstack-no-such-card\n");
            TestEngine engine;
            ts::startSound(engine, false);
            const std::vector<ts::LogLine> log = ts::Log().take();
            const bool one = log.size() == 1 && log[0].text.rfind("Sound: no audio device", 0) == 0;
            std::exit(one && !ts::Sdks().sound.hasOutput() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "^$");
}

TEST(OpenAlOutput, ASoundReachesTheDeviceAtItsSynthesisedLevel) {
    TempFolder tmp;
    const std::string wav = tmp.file("device.wav");
    // Mono 16-bit at the synthesis rate: the samples come back as they were made.
    useOpenAlConfig(tmp, "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\nfrequency = " +
                             std::to_string(ts::kSoundRate) + "\n[wave]\nfile = " + wav + "\n");
    std::string why;
    std::unique_ptr<ts::OpenAlOutput> out = ts::OpenAlOutput::open(why);
    if (!out || !std::filesystem::exists(wav)) GTEST_SKIP() << "OpenAL Soft's wave writer is not available: " << why;

    const std::vector<float> win = ts::synthesize(gameSound(SoundId::Win));
    out->play(soundIndex(SoundId::Win), 0);
    // The writer runs in real time: wait until the whole sound is through it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (wavSamples(tmp.read("device.wav")).size() < win.size() + ts::kSoundRate / 4 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    out.reset();

    const std::vector<int16_t> heard = wavSamples(tmp.read("device.wav"));
    ASSERT_GE(heard.size(), win.size());
    std::vector<int16_t> made;
    for (float v : win) made.push_back(static_cast<int16_t>(std::lround(v * 32767.0f)));
    EXPECT_NEAR(peak(heard), peak(made), 0.05f * peak(made)) << "as loud";
    EXPECT_NEAR(static_cast<float>(audibleSpan(heard)), static_cast<float>(audibleSpan(made)), 0.02f * ts::kSoundRate)
        << "as long: played at the rate it was made";
}

}  // namespace
