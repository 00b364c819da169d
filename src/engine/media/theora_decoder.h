// The pictures of an Ogg Theora file (4:2:0), by frame number. Opening only sorts the file into packets; a frame is
// decoded when it is asked for, from the nearest key frame if that is quicker than going on from the last one.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace corvanta {

class TheoraDecoder {
public:
    /// Throws std::runtime_error, saying why, unless the file holds a whole video.
    explicit TheoraDecoder(const std::filesystem::path& file);
    ~TheoraDecoder();

    glm::ivec2 size() const;
    double framesPerSecond() const;
    int frameCount() const { return static_cast<int>(frames_.size()); }

    /// The frame's RGBA bytes, top row first, valid until the next call.
    std::span<const std::uint8_t> Decode(int frame);

private:
    using Packet = std::vector<std::uint8_t>;
    struct Codec;

    void ConvertPicture();

    std::unique_ptr<Codec> codec_;
    std::vector<Packet> frames_;
    int decodedFrame_ = -1;
    std::vector<std::uint8_t> planes_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace corvanta
