/*
 * Renders the registered sounds and the tune into OpenAL buffers once, then plays a sound by
 * pointing a source at its buffer. open builds the object in stages and gives up with a reason at
 * the first failure, leaving the destructor to release what was already made. Effects go through
 * play, which asks freeVoice for a source and stamps it with a running count, so age can be
 * compared later. The music has a source of its own, so effects cannot take it over.
 */
#include "platform/audio/OpenAlOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/SoundRegistry.h"
#include "platform/audio/SoundSynth.h"

namespace ts {

namespace {

// Without a sound card the system's sound libraries (ALSA, OpenAL Soft) print a dozen lines
// to the console while the device opens; the game's one log line says it better, so the
// console is muted meanwhile.
class QuietConsole {
public:
    QuietConsole() : saved_(::dup(STDERR_FILENO)) {
        // Text still buffered goes to the real console before the descriptor is redirected.
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietConsole() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int saved_;
};

std::string alErrorText(ALenum e) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(e));
    return text;
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::open(std::string& why) {
    std::unique_ptr<OpenAlOutput> out(new OpenAlOutput());
    {
        // The enclosing braces restore the console as soon as the device and context have been
        // tried, before the results are checked.
        const QuietConsole quiet;
        out->device_ = alcOpenDevice(nullptr);
        if (out->device_) out->context_ = alcCreateContext(out->device_, nullptr);
    }
    if (!out->device_) {
        why = "OpenAL found no output device";
        return nullptr;
    }
    if (!out->context_ || !alcMakeContextCurrent(out->context_)) {
        why = "OpenAL cannot start the device";
        return nullptr;
    }
    if (!out->load(why)) return nullptr;
    return out;
}

OpenAlOutput::~OpenAlOutput() {
    if (context_) {
        for (ALuint v : voices_)
            if (v) alSourceStop(v);
        if (music_) alSourceStop(music_);
        // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
        // holds. The context is then released and destroyed, and the device closed last.
        alDeleteSources(kVoices, voices_.data());
        if (music_) alDeleteSources(1, &music_);
        for (auto& steps : buffers_)
            if (!steps.empty()) alDeleteBuffers(static_cast<ALsizei>(steps.size()), steps.data());
        if (musicBuffer_) alDeleteBuffers(1, &musicBuffer_);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

bool OpenAlOutput::load(std::string& why) {
    // Drops any error left from earlier. OpenAL keeps the first error until it is read, so the
    // single check after the uploads and source creation covers them all.
    alGetError();
    for (size_t id = 0; id < SoundRegistry::count(); ++id) {
        const SoundDef& def = SoundRegistry::sound(id);
        // A sound without streak steps still gets one buffer, which play needs to find.
        for (int step = 0; step < std::max<int>(def.streakSteps, 1); ++step)
            buffers_[id].push_back(upload(synthesize(def, step)));
    }
    if (const MusicTune* tune = SoundRegistry::tune()) musicBuffer_ = upload(synthesize(*tune));
    alGenSources(kVoices, voices_.data());
    alGenSources(1, &music_);
    if (const ALenum e = alGetError(); e != AL_NO_ERROR) {
        why = "OpenAL cannot hold the sounds (error " + alErrorText(e) + ")";
        return false;
    }
    // Without a tune the buffer name is 0, which OpenAL takes as no buffer, so the music source
    // stays silent.
    alSourcei(music_, AL_BUFFER, static_cast<ALint>(musicBuffer_));
    alSourcei(music_, AL_LOOPING, AL_TRUE);
    // Sounds are not placed in space: every voice plays at the listener, as recorded.
    for (ALuint v : voices_) alSourcei(v, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(music_, AL_SOURCE_RELATIVE, AL_TRUE);
    return true;
}

ALuint OpenAlOutput::upload(const std::vector<float>& samples) {
    // Samples are clamped before scaling so that a loud peak flattens instead of wrapping to the
    // opposite sign: 1.5 becomes 32767, 0.5 becomes 16384.
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const size_t bytes = pcm.size() * sizeof(int16_t);
    // OpenAL copies the data, so `pcm` may go out of scope afterwards.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(bytes), kSoundRate);
    sampleBytes_ += bytes;
    return buffer;
}

// Returns the first voice that is not playing, including one never used. Only when all are busy
// does the scan reach the end and give the lowest start count: among counts 14, 3 and 9, the voice
// with 3 is cut off.
size_t OpenAlOutput::freeVoice() {
    size_t oldest = 0;
    for (size_t i = 0; i < voices_.size(); ++i) {
        ALint state = AL_STOPPED;
        alGetSourcei(voices_[i], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) return i;
        if (startedAt_[i] < startedAt_[oldest]) oldest = i;
    }
    return oldest;
}

void OpenAlOutput::play(size_t sound, int step) {
    if (sound >= buffers_.size()) return;
    const std::vector<ALuint>& steps = buffers_[sound];
    if (steps.empty()) return;
    const size_t i = freeVoice();
    const ALuint voice = voices_[i];
    startedAt_[i] = ++plays_;
    // The voice may still be playing when it was taken over, and OpenAL does not allow changing
    // the buffer of a playing source.
    alSourceStop(voice);
    // Steps outside the range use the nearest buffer: with 5 buffers, step 9 plays index 4 and
    // step -1 plays index 0.
    const size_t s = std::min(static_cast<size_t>(std::max(step, 0)), steps.size() - 1);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(steps[s]));
    alSourcePlay(voice);
}

// Pausing keeps the place in the tune, so the next play resumes there; a stop would start it over.
void OpenAlOutput::setMusicPlaying(bool on) {
    if (on)
        alSourcePlay(music_);
    else
        alSourcePause(music_);
}

std::string OpenAlOutput::deviceName() const {
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    return name && *name ? name : "the default device";
}

OpenedSound openSoundDevice(std::string& why) {
    OpenedSound opened;
    if (std::unique_ptr<OpenAlOutput> out = OpenAlOutput::open(why)) {
        // Name and size are read before the move, which leaves `out` null. If opening failed,
        // `output` stays empty and `why` holds the reason.
        opened.device = out->deviceName();
        opened.bytes = out->sampleBytes();
        opened.output = std::move(out);
    }
    return opened;
}

}  // namespace ts
