/*
 * Sorts the quads of a frame into those to leave out, those to draw without blending and those
 * that need it. Plan walks from the last painted quad to the first and keeps a short list of
 * opaque boxes; a quad whose clipped box lies within one of them is hidden. For a textured quad it
 * asks the texture's OpaqueBlocks, which must have taken in their rows beforehand. The results
 * stay in flat arrays until the next Plan, and FatesOf cuts one batch's share out of them.
 */
#include "engine/draw/occlusion.h"

#include "engine/screen.h"

#include <algorithm>

namespace corvanta {
namespace {

// A frame has a few large opaque things (a panel's body, the ground) and many small ones; the large hide the most.
constexpr std::size_t MOST_OCCLUDERS = 24;

constexpr std::uint8_t OPAQUE_ALPHA = 255;

/// The box of a quad whose edges follow the axes, or an empty one.
Rect AxisAlignedBox(std::span<const Vertex> quad) {
    const auto positions = [&](std::size_t corner) { return quad[corner].position; };
    // The first edge may run along either axis, so mirrored quads and quarter turns pass too. The
    // comparison is exact: a corner that is off by rounding only costs an occluder.
    const bool straight = (positions(0).y == positions(1).y && positions(1).x == positions(2).x &&
                           positions(2).y == positions(3).y && positions(3).x == positions(0).x) ||
                          (positions(0).x == positions(1).x && positions(1).y == positions(2).y &&
                           positions(2).x == positions(3).x && positions(3).y == positions(0).y);
    if (!straight)
        return {};
    return {glm::min(positions(0), positions(2)), glm::max(positions(0), positions(2))};
}

// For a turned quad this box is larger than the quad. It may serve to test whether the quad is
// hidden, but not as something that hides others.
Rect BoxOf(std::span<const Vertex> quad) {
    Rect box{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad.subspan(1))
        box = box.Union({corner.position, corner.position});
    return box;
}

Rect UvBoxOf(std::span<const Vertex> quad) {
    return {glm::min(glm::min(quad[0].uv, quad[1].uv), glm::min(quad[2].uv, quad[3].uv)),
            glm::max(glm::max(quad[0].uv, quad[1].uv), glm::max(quad[2].uv, quad[3].uv))};
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

float Area(const Rect& rect) { return rect.isEmpty() ? 0 : rect.size().x * rect.size().y; }

} // namespace

// Rounds up, so 10 texels take (10 + 3) / 4 = 3 blocks. Every block starts as opaque and AddRows
// only clears flags, so a block split between two calls still comes out right.
OpaqueBlocks::OpaqueBlocks(glm::ivec2 texels)
    : texels_(texels), blocks_((texels + BLOCK - 1) / BLOCK),
      opaque_(std::size_t(std::max(blocks_.x, 0)) * std::size_t(std::max(blocks_.y, 0)), 1) {}

void OpaqueBlocks::AddRows(const std::uint8_t* rows, int top, int count) {
    for (int row = 0; row < count; ++row) {
        const std::uint8_t* texel = rows + std::size_t(row) * std::size_t(texels_.x) * 4;
        std::uint8_t* const blocks = opaque_.data() + std::size_t((top + row) / BLOCK) * std::size_t(blocks_.x);
        for (int x = 0; x < texels_.x; ++x, texel += 4)
            if (texel[3] != OPAQUE_ALPHA)
                blocks[x / BLOCK] = 0;
    }
}

bool OpaqueBlocks::Covers(const Rect& uv) const {
    if (opaque_.empty())
        return false;
    // The filter reads half a texel beyond the edge, a whole one leaves room for rounding, and at the picture's edge
    // it reads the edge again.
    const Vec2 size(texels_);
    // In a picture 64 texels wide, uv 0.25 to 0.5 is texels 16 to 32, widened to 15 and 33, which
    // gives blocks 3 to 8.
    const Vec2 low = glm::max(glm::floor(uv.min * size) - 1.f, Vec2(0));
    const Vec2 high = glm::min(glm::ceil(uv.max * size) + 1.f, size);
    if (!(low.x < high.x && low.y < high.y))
        return false;
    const glm::ivec2 first = glm::ivec2(low) / BLOCK, last = (glm::ivec2(high) - 1) / BLOCK;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (!opaque_[std::size_t(y) * std::size_t(blocks_.x) + std::size_t(x)])
                return false;
    return true;
}

Rect ClipInPixels(const Batch& batch, float pixelsPerUnit) {
    const Vec2 topLeft{batch.clip.min.x, Screen::HEIGHT - batch.clip.max.y};
    return Rect::FromSize(topLeft * pixelsPerUnit, batch.clip.size() * pixelsPerUnit);
}

void Occlusion::Plan(std::span<const Batch> batches, std::span<const OpaqueBlocks* const> blocks, float pixelsPerUnit) {
    firstFate_.clear();
    std::size_t quads = 0;
    for (const Batch& batch : batches) {
        // Where the batch's fates begin in the flat array: batches of 6 and 3 quads start at 0 and
        // 6.
        firstFate_.push_back(quads);
        quads += batch.vertices.size() / 4;
    }
    fates_.assign(quads, Fate::Blended);
    occluders_.clear();
    pixels_ = {};

    // From the front to the back, so that every occluder is known before what it may hide.
    for (std::size_t index = batches.size(); index-- > 0;) {
        const Batch& batch = batches[index];
        const Rect clip = ClipInPixels(batch, pixelsPerUnit);
        const std::span<const Vertex> vertices(batch.vertices);
        for (std::size_t quad = vertices.size() / 4; quad-- > 0;) {
            const std::span<const Vertex> corners = vertices.subspan(quad * 4, 4);
            Fate& fate = fates_[firstFate_[index] + quad];
            const Rect shown = BoxOf(corners).Intersection(clip);
            // Quads wholly outside their clip count as hidden too, and add no pixels.
            if (shown.isEmpty() || IsHidden(shown)) {
                fate = Fate::Hidden;
                pixels_[std::size_t(fate)] += Area(shown);
                continue;
            }
            const bool isOpaqueColour =
                std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color[3] == OPAQUE_ALPHA; });
            const Rect box = AxisAlignedBox(corners);
            // Covers comes last because it may walk many blocks; a null entry is plain colour, for
            // which the alpha is enough.
            const bool isOpaque = isOpaqueColour && !box.isEmpty() &&
                                  (blocks[index] == nullptr || blocks[index]->Covers(UvBoxOf(corners)));
            fate = isOpaque ? Fate::Opaque : Fate::Blended;
            pixels_[std::size_t(fate)] += Area(shown);
            if (!isOpaque)
                continue;
            // Only the part inside the clip is painted, so only that part can hide anything.
            // Adding it after the quad's own test keeps the quad from hiding itself.
            AddOccluder(box.Intersection(clip));
        }
    }
}

std::span<const Occlusion::Fate> Occlusion::FatesOf(std::size_t batch) const {
    const std::size_t end = batch + 1 < firstFate_.size() ? firstFate_[batch + 1] : fates_.size();
    return std::span(fates_).subspan(firstFate_[batch], end - firstFate_[batch]);
}

bool Occlusion::IsHidden(const Rect& box) const {
    // One occluder must hold the whole box; a quad covered only by two of them together is still
    // drawn.
    return std::ranges::any_of(occluders_, [&](const Rect& occluder) { return Within(box, occluder); });
}

void Occlusion::AddOccluder(const Rect& box) {
    if (box.isEmpty())
        return;
    if (occluders_.size() < MOST_OCCLUDERS) {
        occluders_.push_back(box);
        return;
    }
    // When the list is full, a larger box takes the place of the smallest. Losing an occluder
    // costs some drawing but never changes the picture.
    const auto smallest = std::ranges::min_element(occluders_, {}, Area);
    if (Area(*smallest) < Area(box))
        *smallest = box;
}

} // namespace corvanta
