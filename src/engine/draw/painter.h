// Turns what a frame shows into a few batches of triangles. It knows no graphics library, so a frame can be painted
// and measured without a window. Shapes are given in their own space with a transform to the screen; those outside
// the clip rectangle cost nothing further.
#pragma once

#include "engine/draw/color.h"
#include "engine/draw/sprite.h"
#include "engine/draw/transform.h"

#include <array>

namespace corvanta {

struct Vertex {
    Vec2 position; ///< In pixels from the top left.
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
};

/// Quads that are drawn with one call, four vertices each.
struct Batch {
    const Texture* texture = nullptr; ///< Null for plain colour.
    Rect clip;
    Rect bounds;
    std::vector<Vertex> vertices;
};

/// Where and in which colour something is painted.
struct Brush {
    Transform transform;
    Color color;

    Brush Tinted(Color tint) const { return {transform, color * tint}; }
};

class Painter {
public:
    /// Starts a frame on a screen whose canvas units measure that many pixels.
    void Begin(float pixelsPerUnit);

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }

    /// What is painted between these two, when nothing was painted before, is the frame's still backdrop: the
    /// renderer keeps it as a picture and paints it again only when its batches change. Later quads never join its
    /// batches. Painted after anything else, it is a part of the frame like any other.
    void BeginStill();
    void EndStill();

    /// The first batches of the frame, which are its still backdrop; none when it has none.
    std::span<const Batch> stillBatches() const { return {batches_.data(), stillCount_}; }

    const Rect& clip() const { return clip_; }
    void SetClip(const Rect& clip) { clip_ = clip; }

    void Fill(const Brush& brush, const Rect& area) { Quad(brush, area, nullptr, {}); }
    void Quad(const Brush& brush, const Rect& area, const Texture* texture, const Rect& uv);

    /// Stretches a sprite over the area, on the level that suits its size on the screen.
    void Stretch(const Brush& brush, const Rect& area, const Sprite& sprite);

    /// Stretches the part `source` of a sprite over the area.
    void Patch(const Brush& brush, const Rect& area, const Sprite& sprite, const Rect& source, const Texture& level);

    /// Stretches the middle of a sliced sprite and keeps its borders, `borderScale` units to the pixel.
    void NineSlice(const Brush& brush, const Rect& area, const Sprite& sprite, float borderScale);

    /// Repeats a sprite from the area's lower left corner.
    void Tile(const Brush& brush, const Rect& area, const Sprite& sprite, Vec2 tileSize);

    /// Paints a batch of an earlier frame again. The brush works on the places it had on the screen then.
    void Repeat(const Brush& brush, const Batch& batch, float pixelsPerUnitThen);

private:
    const Texture& LevelOf(const Brush& brush, const Sprite& sprite, float unitsPerPixel) const;
    Batch& BatchFor(const Texture* texture, const Rect& bounds);

    float pixelsPerUnit_ = 1;
    Rect clip_;
    std::vector<Batch> batches_; ///< Kept between frames for their memory; batchCount_ of them are in use.
    std::size_t batchCount_ = 0;
    std::size_t stillCount_ = 0;
    std::size_t sealed_ = 0; ///< Batches before this one take no more quads.
    int stillDepth_ = 0;
    bool isStill_ = false; ///< Everything painted so far belongs to the still backdrop.
};

} // namespace corvanta
