// The sprites of one atlas, read from the index that the build writes beside its pages.
#pragma once

#include "engine/draw/sprite.h"

#include <deque>
#include <filesystem>

namespace corvanta {

class Atlas {
public:
    /// Throws when the index is broken.
    explicit Atlas(const std::filesystem::path& index);

    const std::deque<Sprite>& sprites() const { return sprites_; }

private:
    std::deque<std::vector<Texture>> pages_;
    std::deque<Sprite> sprites_;
};

} // namespace corvanta
