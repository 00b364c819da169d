// The game's sounds and its music. Sounds are silent until PreloadBase has loaded them. The music is an endless
// playlist that fades each track in, and it plays on unheard while it is muted.
#pragma once

#include "base/event.h"
#include "base/service.h"
#include "engine/media/audio_source.h"
#include "engine/time/job.h"
#include "engine/time/task.h"

#include <string>
#include <vector>

namespace corvanta {

class Sound {
public:
    explicit Sound(std::string asset) : asset_(std::move(asset)) {}

    /// A clip that cannot be loaded is a logged error, and the sound stays silent.
    void Preload();

    /// Plays it once, over whatever else is playing.
    void Play() const;

    const AudioClip* Clip() const { return clip_; }
    bool IsLoaded() const { return clip_ != nullptr; }
    void SetClip(const AudioClip* clip) { clip_ = clip; }

private:
    std::string asset_;
    const AudioClip* clip_ = nullptr;
};

class SoundManager : public Service<SoundManager>, Owner {
public:
    Event<> OnPreloadComplete;

    Sound notEnoughResources{"sounds/not_enough_resources"};
    Sound buttonClick{"sounds/button_click"};
    Sound sellEnergyClick{"sounds/sell_energy_click"};
    Sound buildingItemClick{"sounds/building_item_click"};
    Sound upgradeBoughtClick{"sounds/upgrade_bought_click"};
    Sound researchBoughtClick{"sounds/research_bought_click"};
    Sound buildingMarkerPlaced{"sounds/building_marker_placed"};
    Sound buildingMarkerRemoved{"sounds/building_marker_removed"};
    Sound buildingPlaced{"sounds/building_placed"};
    Sound buildingCancelled{"sounds/building_cancelled"};
    Sound eraseMarkerPlaced{"sounds/erase_marker_placed"};
    Sound eraseMarkerRemoved{"sounds/erase_marker_removed"};
    Sound erasePlaced{"sounds/erase_placed"};
    Sound eraseCancelled{"sounds/erase_cancelled"};
    Sound robotDialogue{"sounds/robot_dialogue"};
    Sound coinsLoot{"sounds/coins_loot"};

    SoundManager() : SoundManager(TryInstance()) {}

    const AudioSource& musicSource() const { return musicSource_; }

    /// A sound that is not a one-shot cuts off whatever was playing.
    void PlaySound(const Sound& sound, bool oneShot = true, float volume = 1);
    void OnButtonClick() { PlaySound(buttonClick); }
    void StopSound() { soundSource_.Stop(); }

    /// Fades there over half a second.
    void SetMusicVolume(float volume);

    /// Follows the two mute preferences.
    void UpdateMute();

    /// Loads the sounds above, and raises OnPreloadComplete in the next frame even if some could not be.
    Routine PreloadBase();

    /// Music that is already playing goes on undisturbed.
    void PlayMusicSequence();

private:
    explicit SoundManager(const SoundManager* earlier);

    Routine PlayInTurn(std::vector<const AudioClip*> playlist);

    AudioSource musicSource_;
    AudioSource soundSource_;
    RoutineHandle musicLoop_;
    TweenHandle musicFade_;
};

} // namespace corvanta
