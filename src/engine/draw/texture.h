// A picture that can be drawn from: a PNG file, or pixels in memory. It holds nothing of the graphics card; the
// renderer uploads a texture when it is first drawn, and again when its version has changed.
#pragma once

#include "base/owner.h"
#include "base/vectors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvanta {

struct Texture : Owner {
    std::string file;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels; ///< RGBA, top row first; used when there is no file.
    int version = 0;

    /// The finest level of the atlas page that this is a level of; null for a picture on its own.
    const Texture* firstLevel = nullptr;
};

} // namespace corvanta
