// The game's sound: it loads clips, owns the sound device and keeps the clock that AudioSources play by. Without a
// device everything behaves the same, only unheard: clips have their lengths, and positions move with Advance.
#pragma once

#include "base/build_info.h"
#include "base/event.h"
#include "base/service.h"
#include "engine/media/audio_clip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvanta {

class AudioDevice;

enum class AudioOutput {
    Device, ///< The machine's sound device, or silence if it has none.
    Silent
};

class Audio : public Service<Audio>, public Owner {
public:
    explicit Audio(AudioOutput output, std::filesystem::path folder = BuildInfo::assetFolder());
    ~Audio();

    /// Raised whenever a source starts a clip, with the volume it starts at: zero on a muted source.
    Event<const AudioClip&, float> ClipPlayed;

    /// The clip at an address such as "sounds/button_click". Null for a missing or broken file, which is logged as
    /// an error the first time it is asked for.
    const AudioClip* Load(const std::string& address);

    /// The sound in any Ogg file, a video for instance, under the given address; null, and no error, if it has none.
    const AudioClip* TryLoad(const std::string& address, const std::filesystem::path& file);

    /// The addresses of all clips in a folder such as "music", in the order of their names.
    std::vector<std::string> List(const std::string& folder) const;

    /// Moves the clock on by real, unscaled time. To be called every frame.
    void Advance(double seconds);

    /// Holds every sound, and the clock, where it is.
    void SetPaused(bool paused);

    bool isPaused() const { return paused_; }
    bool hasDevice() const { return device_ != nullptr; }
    double time() const { return time_; }

private:
    friend class AudioSource;

    std::filesystem::path folder_;
    std::map<std::filesystem::path, std::optional<AudioClip>> clips_;
    std::unique_ptr<AudioDevice> device_;
    double time_ = 0;
    bool paused_ = false;
};

} // namespace corvanta
