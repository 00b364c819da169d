#include "engine/draw/sprite.h"

#include <charconv>

namespace corvanta {

std::string_view Sprite::Attribute(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string_view() : found->second;
}

std::optional<Vec2> Sprite::Anchor(std::string_view name) const {
    const std::string_view text = Attribute(name);
    const char* const end = text.data() + text.size();
    Vec2 point{0};
    const char* const gap = std::from_chars(text.data(), end, point.x).ptr;
    if (gap == end || std::from_chars(gap + 1, end, point.y).ec != std::errc())
        return std::nullopt;
    return Vec2(point.x, size.y - point.y) - pivot;
}

const Texture& Sprite::LevelFor(float screenPixels) const {
    // Texels that match the pixels one to one blur as soon as the sprite stands between two, so ask for a few more.
    constexpr float HEADROOM = 1.15f;
    std::size_t level = 0;
    for (float next = density / 2; next >= screenPixels * HEADROOM && level + 1 < levels.size(); next /= 2)
        ++level;
    return levels[level];
}

} // namespace corvanta
