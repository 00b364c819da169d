// One picture in an atlas, with what its SVG source says about it (docs/art.md). Sprites belong to Assets and live
// as long as it does. Measures are the source's pixels from its lower left corner.
#pragma once

#include "base/vectors.h"
#include "engine/draw/texture.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvanta {

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

struct Sprite {
    std::string address;
    Vec2 size{0};
    Vec2 pivot{0};
    Insets slice;

    /// The pictures that this one is made of, in drawing order; most have none.
    std::vector<const Sprite*> parts;

    /// The source's `data-…` attributes, without that prefix.
    std::map<std::string, std::string, std::less<>> attributes;

    Rect stored;                     ///< What is left after trimming the transparent margins.
    Rect uv;                         ///< Where that lies in the atlas page; min is the lower left corner.
    float density = 1;               ///< Texels per pixel on the first level.
    std::span<const Texture> levels; ///< The page, each level half as large as the one before.

    bool isSliced() const { return slice != Insets{}; }

    /// Empty when there is no such attribute.
    std::string_view Attribute(std::string_view name) const;

    /// An attribute of the form "x y", as an offset from the pivot with y upward.
    std::optional<Vec2> Anchor(std::string_view name) const;

    /// The coarsest level that is still sharp when one of the sprite's pixels covers that many of the screen's.
    const Texture& LevelFor(float screenPixels) const;
};

} // namespace corvanta
