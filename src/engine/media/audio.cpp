/*
 * Loads Ogg clips, keeps the clock that sounds are timed by and passes a pause on to the device,
 * if there is one. Load turns an address into a file and leaves the work to TryLoad, which keeps
 * successes and failures alike in clips_. Pointers to clips stay valid as long as this Audio,
 * since map entries do not move and none is removed.
 */
#include "engine/media/audio.h"

#include "base/log.h"
#include "engine/media/audio_device.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace corvanta {
namespace {

/// The seconds of sound in an Ogg file, read from its headers; zero if there are none to be had.
double MeasureLength(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0)
        return 0;
    // Negative when the length cannot be told, which TryLoad treats like zero.
    const double length = ov_time_total(&vorbis, -1);
    ov_clear(&vorbis);
    return length;
}

} // namespace

Audio::Audio(AudioOutput output, std::filesystem::path folder)
    : folder_(std::move(folder)), device_(output == AudioOutput::Device ? AudioDevice::Open() : nullptr) {}

// The device goes before clips_, in reverse order of declaration, as its tables point at the
// clips.
Audio::~Audio() = default;

const AudioClip* Audio::Load(const std::string& address) {
    const auto file = folder_ / (address + ".ogg");
    // Asked before TryLoad, which adds the entry; this is what limits the error to the first
    // request.
    const bool isNew = !clips_.contains(file);
    const AudioClip* clip = TryLoad(address, file);
    if (clip == nullptr && isNew)
        Log::Error("The sound \"{}\" is missing or broken", address);
    return clip;
}

const AudioClip* Audio::TryLoad(const std::string& address, const std::filesystem::path& file) {
    // An entry left empty remembers a failure, so the file is not tried again.
    const auto [entry, isNew] = clips_.try_emplace(file);
    std::optional<AudioClip>& clip = entry->second;
    if (isNew) {
        if (const double length = MeasureLength(file); length > 0)
            clip.emplace(address, file, length);
        if (clip && device_ && !device_->Prepare(*clip))
            clip.reset();
    }
    return clip ? &*clip : nullptr;
}

std::vector<std::string> Audio::List(const std::string& folder) const {
    std::vector<std::string> addresses;
    std::error_code noSuchFolder;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / folder, noSuchFolder))
        if (entry.path().extension() == ".ogg")
            addresses.push_back(folder + "/" + entry.path().stem().string());
    std::ranges::sort(addresses);
    return addresses;
}

void Audio::Advance(double seconds) {
    if (!paused_)
        time_ += seconds;
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    if (device_)
        device_->SetPaused(paused);
}

} // namespace corvanta
