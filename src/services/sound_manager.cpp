/*
 * Plays effects through one source and music through another, so either can be muted or stopped
 * without the other. Play on a Sound goes to the SoundManager, which ignores sounds without a
 * clip. PlayMusicSequence gathers the clips and starts the PlayInTurn routine, which polls the
 * position of the music source to know when to change tracks, and uses SetMusicVolume for each
 * fade.
 */
#include "services/sound_manager.h"

#include "base/log.h"
#include "data/settings.h"
#include "engine/animation/tweens.h"
#include "engine/media/audio.h"
#include "engine/time/routines.h"
#include "platform/preferences.h"

namespace corvanta {
namespace {

constexpr float MUSIC_VOLUME = 0.1f;
constexpr float FADE_SECONDS = 0.5f;
constexpr double POLL_SECONDS = 0.01;
constexpr double CUT_BEFORE_END_SECONDS = 0.1;

} // namespace

void Sound::Preload() { SetClip(Audio::Instance().Load(asset_)); }
void Sound::Play() const { SoundManager::Instance().PlaySound(*this); }

SoundManager::SoundManager(const SoundManager* earlier) {
    // The default constructor calls TryInstance before the Service base of this object is built,
    // so a manager found here is an earlier one. The new one is still set up.
    if (earlier)
        Log::Error("Two sound managers in the scene");
    UpdateMute();
}

void SoundManager::PlaySound(const Sound& sound, bool oneShot, float volume) {
    if (!sound.IsLoaded())
        return;
    if (oneShot)
        return soundSource_.PlayOneShot(sound.Clip(), volume);
    soundSource_.Stop();
    soundSource_.SetVolume(volume);
    soundSource_.SetClip(sound.Clip());
    soundSource_.Play();
}

void SoundManager::SetMusicVolume(float volume) {
    const auto get = [this] { return musicSource_.volume(); };
    const auto set = [this](float value) { musicSource_.SetVolume(value); };
    // The old fade must end first, or two tweens would write the volume at once.
    musicFade_.Stop();
    musicFade_ = Tweens::Play(*this, Tween::To(volume, FADE_SECONDS, Ease::OutQuad, get, set));
}

void SoundManager::UpdateMute() {
    // The presence of the key mutes, whatever value it holds.
    soundSource_.SetMuted(Preferences::Instance().HasKey(Settings::PP_SOUND_MUTE));
    musicSource_.SetMuted(Preferences::Instance().HasKey(Settings::PP_MUSIC_MUTE));
}

Routine SoundManager::PreloadBase() {
    Log::Info("preload sounds1");
    for (Sound* sound :
         {&notEnoughResources, &buttonClick, &sellEnergyClick, &buildingItemClick, &upgradeBoughtClick,
          &researchBoughtClick, &buildingMarkerPlaced, &buildingMarkerRemoved, &buildingPlaced, &buildingCancelled,
          &eraseMarkerPlaced, &eraseMarkerRemoved, &erasePlaced, &eraseCancelled, &robotDialogue, &coinsLoot})
        sound->Preload();
    Log::Info("preload sounds2");
    co_await NextFrame();
    Log::Info("preload sounds3");
    OnPreloadComplete();
}

void SoundManager::PlayMusicSequence() {
    if (musicLoop_)
        return;
    std::vector<const AudioClip*> playlist;
    for (const std::string& address : Audio::Instance().List("music"))
        if (const AudioClip* clip = Audio::Instance().Load(address))
            playlist.push_back(clip);
    // An empty list must not reach PlayInTurn, which takes the turn modulo its size.
    if (!playlist.empty())
        musicLoop_ = Routines::Start(*this, PlayInTurn(std::move(playlist)));
}

Routine SoundManager::PlayInTurn(std::vector<const AudioClip*> playlist) {
    for (std::size_t turn = 0;; ++turn) {
        const AudioClip* track = playlist[turn % playlist.size()];
        musicSource_.SetClip(track);
        musicSource_.SetVolume(0);
        musicSource_.SetLoop(true);
        musicSource_.Play();
        SetMusicVolume(MUSIC_VOLUME);

        // After a slow frame the track may have looped, which shows as the position going back.
        const double cut = track->length() - CUT_BEFORE_END_SECONDS;
        // A track of 60 seconds is cut at 59.9. If 59.85 was reached and the next poll reads 0.2,
        // the track has wrapped round, and the next one starts as well.
        double reached = 0;
        do {
            reached = musicSource_.position();
            co_await Seconds(POLL_SECONDS);
        } while (musicSource_.position() >= reached && musicSource_.position() < cut);
    }
}

} // namespace corvanta
