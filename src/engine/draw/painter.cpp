/*
 * Turns shapes in canvas units, with y upwards, into vertices in pixels, with y downwards, and
 * gathers them in batches. Stretch, NineSlice and Tile choose a level of the sprite and go through
 * Patch to Quad; Quad and Repeat then ask BatchFor where their vertices belong. The current clip
 * and the sealed count steer that choice, so SetClip and the still backdrop calls affect how later
 * quads are grouped. Begin has to come first in each frame, as it resets the counts while the old
 * batches stay in memory for reuse.
 */
#include "engine/draw/painter.h"

#include "engine/screen.h"

#include <algorithm>
#include <cmath>

namespace corvanta {
namespace {

// Bounds the search for each quad; a match further back is missed, which costs one more batch but
// leaves the picture the same.
constexpr std::size_t BATCH_LOOK_BACK = 8;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

/// Where `part` of the rectangle `from` lands when `from` is stretched over `to`.
Rect Remap(const Rect& part, const Rect& from, const Rect& to) {
    // `from` must have an extent on both axes. The part 2 to 4 of 0 to 8, stretched over 100 to
    // 140, has scale 5 and lands on 110 to 120.
    const Vec2 scale = to.size() / from.size();
    return {to.min + (part.min - from.min) * scale, to.min + (part.max - from.min) * scale};
}

} // namespace

void Painter::Begin(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    clip_ = Screen::rect();
    batchCount_ = stillCount_ = sealed_ = 0;
    stillDepth_ = 0;
    isStill_ = true;
}

void Painter::BeginStill() {
    // Only the outermost pair counts. Batches beyond stillCount_ were painted outside a still
    // stretch, and from then on nothing can join the backdrop; a second stretch right after the
    // first extends it.
    if (stillDepth_++ == 0 && batchCount_ > stillCount_)
        isStill_ = false;
}

void Painter::EndStill() {
    if (--stillDepth_ == 0 && isStill_)
        stillCount_ = sealed_ = batchCount_;
}

void Painter::Quad(const Brush& brush, const Rect& area, const Texture* texture, const Rect& uv) {
    const Rect bounds = brush.transform.Apply(area);
    if (brush.color.a <= 0 || !bounds.Overlaps(clip_))
        return;

    const std::array color{ToByte(brush.color.r), ToByte(brush.color.g), ToByte(brush.color.b), ToByte(brush.color.a)};
    std::vector<Vertex>& vertices = BatchFor(texture, bounds).vertices;
    const auto addCorner = [&](Vec2 corner, Vec2 cornerUv) {
        const Vec2 point = brush.transform.Apply(corner);
        vertices.push_back({Vec2(point.x, Screen::HEIGHT - point.y) * pixelsPerUnit_, color, cornerUv});
    };
    // The corners go round the rectangle. The renderer's two triangles and the edge test in the
    // occlusion code both rely on that order.
    addCorner(area.min, uv.min);
    addCorner({area.max.x, area.min.y}, {uv.max.x, uv.min.y});
    addCorner(area.max, uv.max);
    addCorner({area.min.x, area.max.y}, {uv.min.x, uv.max.y});
}

void Painter::Repeat(const Brush& brush, const Batch& batch, float pixelsPerUnitThen) {
    // BatchFor reads clip_, so it is narrowed for this one batch and put back at the end. The
    // batch must not be one of this painter's own, as BatchFor may move or reuse those.
    const Rect outerClip = std::exchange(clip_, clip_.Intersection(brush.transform.Apply(batch.clip)));
    std::vector<Vertex>& vertices = BatchFor(batch.texture, brush.transform.Apply(batch.bounds)).vertices;
    for (Vertex vertex : batch.vertices) {
        // Undoes the scale and the flip of the earlier frame, so the batch can be repeated at
        // another resolution.
        const Vec2 then = vertex.position / pixelsPerUnitThen;
        const Vec2 point = brush.transform.Apply(Vec2(then.x, Screen::HEIGHT - then.y));
        vertex.position = Vec2(point.x, Screen::HEIGHT - point.y) * pixelsPerUnit_;
        vertex.color[3] = ToByte(brush.color.a * float(vertex.color[3]) / 255);
        vertices.push_back(vertex);
    }
    clip_ = outerClip;
}

void Painter::Stretch(const Brush& brush, const Rect& area, const Sprite& sprite) {
    const Vec2 stretch = area.size() / sprite.size;
    Patch(brush, area, sprite, {Vec2(0), sprite.size}, LevelOf(brush, sprite, std::max(stretch.x, stretch.y)));
}

void Painter::Patch(const Brush& brush, const Rect& area, const Sprite& sprite, const Rect& source,
                    const Texture& level) {
    // Only the stored part has texels. If 2 to 8 of a sprite 10 wide is stored, the whole sprite
    // over 0 to 100 fills just 20 to 80.
    const Rect shown = source.Intersection(sprite.stored);
    if (!shown.isEmpty() && !area.isEmpty())
        Quad(brush, Remap(shown, source, area), &level, Remap(shown, sprite.stored, sprite.uv));
}

void Painter::NineSlice(const Brush& brush, const Rect& area, const Sprite& sprite, float borderScale) {
    const Vec2 low{sprite.slice.left, sprite.slice.bottom};
    const Vec2 high{sprite.slice.right, sprite.slice.top};

    // In an area too small for them the borders shrink evenly, which keeps round corners round.
    const Vec2 room = area.size() / glm::max(low + high, Vec2(1));
    // Borders of 10 and 10 in an area 12 wide leave room 0.6, so each becomes at most 6 wide. The
    // floor of 1 avoids a division by zero for a sprite without borders.
    const float scale = std::min({borderScale, room.x, room.y});

    const std::array source{Vec2(0), low, sprite.size - high, sprite.size};
    const std::array target{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Texture& level = LevelOf(brush, sprite, scale);
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x)
            Patch(brush, {{target[x].x, target[y].y}, {target[x + 1].x, target[y + 1].y}}, sprite,
                  {{source[x].x, source[y].y}, {source[x + 1].x, source[y + 1].y}}, level);
}

void Painter::Tile(const Brush& brush, const Rect& area, const Sprite& sprite, Vec2 tileSize) {
    const Rect visible = area.Intersection(brush.transform.inverse().Apply(clip_));
    if (visible.isEmpty())
        return;

    const Texture& level = LevelOf(brush, sprite, tileSize.x / sprite.size.x);
    // The cast rounds down because visible lies inside area. With tiles 10 wide, 25 to 47 gives
    // tiles 2 to 4; a last tile that merely touches the area's edge is empty and Patch drops it.
    const glm::ivec2 first((visible.min - area.min) / tileSize);
    const glm::ivec2 last((visible.max - area.min) / tileSize);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Rect tile{area.min + Vec2(x, y) * tileSize, area.min + Vec2(x + 1, y + 1) * tileSize};
            const Rect shown = tile.Intersection(area);
            Patch(brush, shown, sprite, Remap(shown, tile, {Vec2(0), sprite.size}), level);
        }
    }
}

const Texture& Painter::LevelOf(const Brush& brush, const Sprite& sprite, float unitsPerPixel) const {
    return sprite.LevelFor(unitsPerPixel * brush.transform.magnification() * pixelsPerUnit_);
}

Batch& Painter::BatchFor(const Texture* texture, const Rect& bounds) {
    // A quad may join an earlier batch as long as it touches nothing that was painted since.
    for (std::size_t back = 1; back <= std::min(batchCount_ - sealed_, BATCH_LOOK_BACK); ++back) {
        Batch& batch = batches_[batchCount_ - back];
        if (batch.texture == texture && batch.clip == clip_) {
            batch.bounds = batch.bounds.Union(bounds);
            return batch;
        }
        // Joining a batch before this one would put the quad beneath something it should cover.
        // Overlapping the batch it joins does no harm, since its vertices go in last.
        if (batch.bounds.Overlaps(bounds))
            break;
    }

    if (batchCount_ == batches_.size())
        batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.texture = texture;
    batch.clip = clip_;
    batch.bounds = bounds;
    batch.vertices.clear();
    return batch;
}

} // namespace corvanta
