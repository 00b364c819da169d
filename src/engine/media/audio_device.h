// The machine's sound device, through SDL_mixer. Each playing of a clip is a voice; the number of a voice is never
// used again, so asking after one that has ended does nothing. Only Audio and AudioSource use this.
#pragma once

#include "engine/media/audio_clip.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace corvanta {

class AudioDevice {
public:
    using Voice = std::uint64_t;

    /// Null, with a warning, when the machine has no device.
    static std::unique_ptr<AudioDevice> Open();

    virtual ~AudioDevice() = default;

    /// Decodes a short clip or opens a streamed one; false if that fails. The clip must outlive the device.
    virtual bool Prepare(const AudioClip& clip) = 0;

    /// Starts a prepared clip. When every channel is busy the voice is over at once.
    virtual Voice Start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// How many seconds into its clip a voice is. Known only for a streamed voice that still plays.
    virtual std::optional<double> Position(Voice voice) const = 0;
};

} // namespace corvanta
