// Something that sounds: one clip of its own, which it can loop, and any number of one-shots over it. Its volume and
// mute apply to all of them at once; a muted source plays on unheard. It falls silent when it is destroyed.
// It plays through the Audio that exists when it is made, and does nothing without one. Null clips are ignored.
#pragma once

#include "base/owner.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_device.h"

#include <optional>
#include <vector>

namespace corvanta {

class Audio;

class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Plays the source's clip from its beginning.
    void Play();

    /// Plays a clip once over whatever is playing, at a fraction of the source's volume.
    void PlayOneShot(const AudioClip* clip, float volume = 1);

    /// Stops the clip and all one-shots.
    void Stop();

    /// Stops the clip that was there before.
    void SetClip(const AudioClip* clip);

    /// Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    /// From 0 to 1.
    void SetVolume(float volume);
    void SetMuted(bool muted);

    const AudioClip* clip() const { return clip_; }
    bool loop() const { return loop_; }
    float volume() const { return volume_; }
    bool isMuted() const { return muted_; }

    /// Whether the clip or any one-shot is still going.
    bool isPlaying() const;

    /// How many seconds into its clip the source is; zero while the clip is not playing.
    double position() const;

private:
    struct Playing {
        AudioDevice::Voice voice = 0;
        float volume = 1;
        double start = 0;
        double end = 0;
    };

    Playing Start(const AudioClip& clip, float volume, bool loop);
    void StopClip();
    void ApplyVolume();
    bool IsGoing(const Playing& playing) const;
    float HeardVolume(const Playing& playing) const { return muted_ ? 0 : volume_ * playing.volume; }
    AudioDevice* device() const;

    Handle<Audio> audio_;
    const AudioClip* clip_ = nullptr;
    std::optional<Playing> playingClip_;
    std::vector<Playing> oneShots_;
    float volume_ = 1;
    bool loop_ = false;
    bool muted_ = false;
};

} // namespace corvanta
