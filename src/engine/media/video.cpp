/*
 * Plays a video by pairing decoded pictures with the sound in the same file. Play and Advance set
 * position_, from which frame and pixels work out the picture, while the sound runs by the Audio
 * clock. If the file cannot be opened, decoder_ stays null and length, size, frame and pixels give
 * zero or empty results.
 */
#include "engine/media/video.h"

#include "base/log.h"
#include "engine/media/audio.h"
#include "engine/media/theora_decoder.h"

#include <algorithm>

namespace corvanta {

Video::Video(const std::string& address, const std::filesystem::path& folder) {
    const auto file = folder / (address + ".ogv");
    try {
        decoder_ = std::make_unique<TheoraDecoder>(file);
    } catch (const std::runtime_error& error) {
        Log::Error("The video \"{}\" cannot be played: {}", address, error.what());
        return;
    }
    // A file without sound gives a null clip, and the video then plays silently.
    if (Audio* audio = Audio::TryInstance())
        sound_.SetClip(audio->TryLoad(address, file));
}

Video::~Video() = default;

void Video::Play() {
    position_ = 0;
    playing_ = true;
    sound_.Play();
}

void Video::Stop() {
    playing_ = false;
    sound_.Stop();
}

void Video::Advance(double seconds) {
    if (isPlaying())
        position_ = std::min(position_ + seconds, length());
}

double Video::length() const { return decoder_ ? decoder_->frameCount() / decoder_->framesPerSecond() : 0; }

glm::ivec2 Video::size() const { return decoder_ ? decoder_->size() : glm::ivec2(0); }

int Video::frame() const {
    if (!decoder_)
        return 0;
    // At the very end, 10 seconds at 25 frames per second would give frame 250, one past the last,
    // hence the limit of 249.
    return std::min(static_cast<int>(position_ * decoder_->framesPerSecond()), decoder_->frameCount() - 1);
}

std::span<const std::uint8_t> Video::pixels() {
    return decoder_ ? decoder_->Decode(frame()) : std::span<const std::uint8_t>();
}

} // namespace corvanta
