// An Ogg Theora video with its sound, played by the time it is given. Pictures are decoded only when pixels() is
// called, so a video that nobody draws costs next to nothing. A missing or broken file is one logged error and an
// empty video, which is finished from the start.
#pragma once

#include "base/build_info.h"
#include "engine/media/audio_source.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace corvanta {

class TheoraDecoder;

class Video {
public:
    /// Opens the video at an address such as "videos/intro". It waits at its first frame.
    explicit Video(const std::string& address, const std::filesystem::path& folder = BuildInfo::assetFolder());
    ~Video();

    /// Plays from the beginning.
    void Play();

    /// Stops at the current frame, without counting as finished.
    void Stop();

    /// Moves a playing video on by real, unscaled time.
    void Advance(double seconds);

    void SetMuted(bool muted) { sound_.SetMuted(muted); }
    bool isMuted() const { return sound_.isMuted(); }

    bool isPlaying() const { return playing_ && !isFinished(); }

    /// Whether it has played to its end. The last frame stays.
    bool isFinished() const { return position_ >= length(); }

    /// In seconds.
    double length() const;

    /// In pixels; zero for an empty video.
    glm::ivec2 size() const;

    /// The number of the current frame, from 0. The picture changes only when this does.
    int frame() const;

    /// The current frame as RGBA bytes, top row first, valid until the next call; none for an empty video.
    std::span<const std::uint8_t> pixels();

private:
    std::unique_ptr<TheoraDecoder> decoder_;
    AudioSource sound_;
    double position_ = 0;
    bool playing_ = false;
};

} // namespace corvanta
