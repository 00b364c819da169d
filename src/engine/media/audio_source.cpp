/*
 * Plays one main clip and a list of one-shots, and tells from the Audio clock alone whether each
 * is still going. Start records when a playing begins and ends, and asks the device for a voice if
 * there is one; stops and volume changes then reach the device by voice number. Without a device
 * the same records keep isPlaying and position working.
 */
#include "engine/media/audio_source.h"

#include "engine/media/audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvanta {

AudioSource::AudioSource() : audio_(Audio::TryInstance()) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
    StopClip();
    if (!audio_ || clip_ == nullptr)
        return;
    playingClip_ = Start(*clip_, 1, loop_);
    audio_->ClipPlayed(*clip_, HeardVolume(*playingClip_));
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volume) {
    if (!audio_ || clip == nullptr)
        return;
    // Finished one-shots are dropped here, or the list would grow with every sound.
    std::erase_if(oneShots_, [this](const Playing& playing) { return !IsGoing(playing); });
    oneShots_.push_back(Start(*clip, volume, false));
    audio_->ClipPlayed(*clip, HeardVolume(oneShots_.back()));
}

void AudioSource::Stop() {
    StopClip();
    if (device() != nullptr)
        for (const Playing& playing : oneShots_)
            device()->Stop(playing.voice);
    oneShots_.clear();
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Stopping first keeps playingClip_ a playing of clip_, whose length position relies on.
    StopClip();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

bool AudioSource::isPlaying() const {
    const auto isGoing = [this](const Playing& playing) { return IsGoing(playing); };
    return (playingClip_ && isGoing(*playingClip_)) || std::ranges::any_of(oneShots_, isGoing);
}

double AudioSource::position() const {
    if (!playingClip_ || !IsGoing(*playingClip_))
        return 0;
    // Over the minutes of a streamed clip the device's clock and the frames' drift apart; what is heard counts.
    if (device() != nullptr)
        if (const auto heard = device()->Position(playingClip_->voice))
            return *heard;
    // The remainder takes care of loops: a clip of 10 seconds started at 100 is 3 seconds in when
    // the clock shows 123.
    return std::fmod(audio_->time() - playingClip_->start, clip_->length());
}

AudioSource::Playing AudioSource::Start(const AudioClip& clip, float volume, bool loop) {
    const double now = audio_->time();
    // A loop has no end, so IsGoing holds until it is stopped.
    const double end = loop ? std::numeric_limits<double>::infinity() : now + clip.length();
    Playing playing{.volume = volume, .start = now, .end = end};
    if (device() != nullptr)
        playing.voice = device()->Start(clip, HeardVolume(playing), loop);
    return playing;
}

void AudioSource::StopClip() {
    if (playingClip_ && device() != nullptr)
        device()->Stop(playingClip_->voice);
    playingClip_.reset();
}

void AudioSource::ApplyVolume() {
    if (device() == nullptr)
        return;
    if (playingClip_)
        device()->SetVolume(playingClip_->voice, HeardVolume(*playingClip_));
    for (const Playing& playing : oneShots_)
        device()->SetVolume(playing.voice, HeardVolume(playing));
}

// The clock stands still while Audio is paused, so a paused sound still counts as going.
bool AudioSource::IsGoing(const Playing& playing) const { return audio_ && audio_->time() < playing.end; }

// Null without an Audio and also with a silent one, so callers test it.
AudioDevice* AudioSource::device() const { return audio_ ? audio_->device_.get() : nullptr; }

} // namespace corvanta
