/*
 * Plays clips through SDL_mixer: short ones as decoded chunks on a fixed set of channels, long
 * ones as the single music stream. Open starts the audio subsystem and the mixer, and the device
 * it returns shuts both down. Prepare must have succeeded for a clip before Start, which looks it
 * up by its pointer. Start hands out voice numbers, from which the other calls find the channel or
 * stream, so a number whose place was taken over has no effect.
 */
#include "engine/media/audio_device.h"

#include "base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace corvanta {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 32;
constexpr int NO_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and anything above 1 still gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(CHANNEL_COUNT); }

    ~MixerDevice() override {
        // Sounds are freed while the mixer is still open, and the subsystem that Open started goes
        // last.
        for (const auto& [clip, chunk] : chunks_)
            Mix_FreeChunk(chunk);
        for (const auto& [clip, stream] : streams_)
            Mix_FreeMusic(stream);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Prepare(const AudioClip& clip) override {
        const char* file = clip.file().c_str();
        return clip.isStreamed() ? Keep(streams_, clip, Mix_LoadMUS(file)) : Keep(chunks_, clip, Mix_LoadWAV(file));
    }

    Voice Start(const AudioClip& clip, float volume, bool loop) override {
        // Counting starts at 1, so 0, the default in AudioSource::Playing, is no voice.
        const Voice voice = ++lastVoice_;
        const int repeats = loop ? -1 : 0;
        if (clip.isStreamed()) {
            Mix_HaltMusic();
            Mix_VolumeMusic(MixerVolume(volume));
            Mix_PlayMusic(streams_.at(&clip), repeats);
            streamedVoice_ = voice;
        } else if (const int channel = Mix_GroupAvailable(ALL_CHANNELS); channel != NO_CHANNEL) {
            // The volume goes first, or a muted sound could be heard for one buffer.
            Mix_Volume(channel, MixerVolume(volume));
            Mix_PlayChannel(channel, chunks_.at(&clip), repeats);
            channelVoices_.at(channel) = voice;
        }
        // A newly started sound runs even while the others are paused, so the pause is applied
        // again.
        if (paused_)
            SetPaused(true);
        return voice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == streamedVoice_)
            Mix_VolumeMusic(MixerVolume(volume));
        else if (const int channel = ChannelOf(voice); channel != NO_CHANNEL)
            Mix_Volume(channel, MixerVolume(volume));
    }

    void Stop(Voice voice) override {
        if (voice == streamedVoice_)
            Mix_HaltMusic();
        else if (const int channel = ChannelOf(voice); channel != NO_CHANNEL)
            Mix_HaltChannel(channel);
    }

    void SetPaused(bool paused) override {
        paused_ = paused;
        if (paused) {
            Mix_Pause(ALL_CHANNELS);
            Mix_PauseMusic();
        } else {
            Mix_Resume(ALL_CHANNELS);
            Mix_ResumeMusic();
        }
    }

    std::optional<double> Position(Voice voice) const override {
        // A short clip, a stream replaced by a later one and a stream that has finished have no
        // position here.
        if (voice != streamedVoice_ || Mix_PlayingMusic() == 0)
            return std::nullopt;
        const double position = Mix_GetMusicPosition(nullptr);
        return position >= 0 ? std::optional(position) : std::nullopt;
    }

private:
    // Only successes are kept, so a clip that Audio drops after a failed Prepare leaves no pointer
    // behind.
    template <class Sound>
    static bool Keep(std::map<const AudioClip*, Sound*>& sounds, const AudioClip& clip, Sound* sound) {
        if (sound != nullptr)
            sounds.emplace(&clip, sound);
        return sound != nullptr;
    }

    int ChannelOf(Voice voice) const {
        // A channel keeps its voice until the next Start on it; one that was never used holds no
        // value and matches nothing.
        const auto found = std::ranges::find(channelVoices_, voice);
        return found == channelVoices_.end() ? NO_CHANNEL : static_cast<int>(found - channelVoices_.begin());
    }

    std::map<const AudioClip*, Mix_Chunk*> chunks_;
    std::map<const AudioClip*, Mix_Music*> streams_;
    std::array<std::optional<Voice>, CHANNEL_COUNT> channelVoices_;
    std::optional<Voice> streamedVoice_;
    Voice lastVoice_ = 0;
    bool paused_ = false;
};

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0)
        return std::make_unique<MixerDevice>();

    // The message is read before the subsystem is closed, which could change it.
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace corvanta
