// An Ogg Vorbis recording. Clips come from Audio::Load and live as long as the Audio that loaded them.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace corvanta {

class AudioClip {
public:
    AudioClip(std::string address, std::filesystem::path file, double length)
        : address_(std::move(address)), file_(std::move(file)), length_(length) {}

    const std::string& address() const { return address_; }
    const std::filesystem::path& file() const { return file_; }

    /// In seconds; always above zero.
    double length() const { return length_; }

    /// A long clip is decoded while it plays. Only one such clip is heard at a time: the one started last.
    bool isStreamed() const { return length_ > LONGEST_HELD_IN_MEMORY; }

private:
    static constexpr double LONGEST_HELD_IN_MEMORY = 15;

    std::string address_;
    std::filesystem::path file_;
    double length_;
};

} // namespace corvanta
