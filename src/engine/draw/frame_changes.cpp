#include "engine/draw/frame_changes.h"

#include "engine/draw/occlusion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>

namespace corvanta {
namespace {

/// Past this many rectangles before joining, the view is drawn whole: the changes are all over it.
constexpr std::size_t MOST_RUNS = 128;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15U + (hash << 6U) + (hash >> 2U);
    return hash * 0xBF58476D1CE4E5B9U;
}

std::uint64_t Mix(std::uint64_t hash, Vec2 value) {
    return Mix(hash,
               (std::uint64_t(std::bit_cast<std::uint32_t>(value.x)) << 32U) | std::bit_cast<std::uint32_t>(value.y));
}

std::uint64_t KeyOf(std::uint64_t batchKey, std::span<const Vertex> quad) {
    std::uint64_t key = batchKey;
    for (const Vertex& corner : quad) {
        std::uint32_t color = 0;
        std::memcpy(&color, corner.color.data(), sizeof color);
        key = Mix(Mix(Mix(key, corner.position), corner.uv), color);
    }
    return key;
}

/// The pixels that a quad may touch: a pixel is drawn when its centre is inside, so the box of the corners, out to
/// whole pixels, holds them all.
Rect BoxOf(std::span<const Vertex> quad, const Rect& clip) {
    Rect box{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad)
        box = box.Union({corner.position, corner.position});
    return Rect{glm::floor(box.min), glm::ceil(box.max)}.Intersection(clip);
}

float Area(const Rect& rect) { return rect.isEmpty() ? 0 : rect.size().x * rect.size().y; }

} // namespace

const std::vector<Rect>& FrameChanges::Compare(std::span<const Batch> batches, float pixelsPerUnit, glm::ivec2 size) {
    now_.clear();
    for (const Batch& batch : batches) {
        const Rect clip = ClipInPixels(batch, pixelsPerUnit);
        const std::uint64_t batchKey =
            Mix(Mix(Mix(0, std::uint64_t(std::bit_cast<std::uintptr_t>(batch.texture))), clip.min), clip.max);
        for (std::size_t first = 0; first + 4 <= batch.vertices.size(); first += 4) {
            const std::span<const Vertex> quad = std::span(batch.vertices).subspan(first, 4);
            now_.push_back({KeyOf(batchKey, quad), BoxOf(quad, clip), batch.texture});
        }
    }

    tiles_ = (size + TILE - 1) / TILE;
    marked_.assign(std::size_t(tiles_.x) * std::size_t(tiles_.y), 0);
    if (size != size_ || pixelsPerUnit != pixelsPerUnit_ || quads_.empty())
        MarkAll();
    else
        MarkDifferences();

    quads_.swap(now_);
    pictures_.clear();
    for (const Quad& quad : quads_)
        if (quad.texture != nullptr && (pictures_.empty() || pictures_.back().address != quad.texture) &&
            std::ranges::find(pictures_, quad.texture, &Picture::address) == pictures_.end())
            pictures_.push_back({quad.texture, Handle<const Texture>(quad.texture), quad.texture->version});
    size_ = size;
    pixelsPerUnit_ = pixelsPerUnit;
    GatherRects();
    return rects_;
}

// The quads of the two frames are paired up by their keys, the first of a key before with the first after, and so on.
// What is left over on either side changed; so did a pair whose picture changed. Paired quads that come in another
// order may cover each other otherwise, and then the whole view is drawn.
void FrameChanges::MarkDifferences() {
    changedPictures_.clear();
    for (const Picture& picture : pictures_)
        if (picture.texture.get() != picture.address || picture.address->version != picture.version)
            changedPictures_.push_back(picture.address);
    const auto pictureChanged = [&](const Quad& quad) {
        return quad.texture != nullptr && std::ranges::find(changedPictures_, quad.texture) != changedPictures_.end();
    };

    const auto sortByKey = [](std::vector<std::size_t>& order, const std::vector<Quad>& quads) {
        order.resize(quads.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
            return quads[a].key != quads[b].key ? quads[a].key < quads[b].key : a < b;
        });
    };
    sortByKey(before_, quads_);
    sortByKey(after_, now_);

    pairedBefore_.assign(quads_.size(), 0);
    pairedAfter_.assign(now_.size(), 0);
    for (std::size_t b = 0, a = 0; b < before_.size() || a < after_.size();) {
        const Quad* const then = b < before_.size() ? &quads_[before_[b]] : nullptr;
        const Quad* const now = a < after_.size() ? &now_[after_[a]] : nullptr;
        if (then && now && then->key == now->key) {
            pairedBefore_[before_[b++]] = 1;
            pairedAfter_[after_[a++]] = 1;
            if (pictureChanged(*then) || pictureChanged(*now)) {
                Mark(then->box);
                Mark(now->box);
            }
        } else if (then && (!now || then->key < now->key)) {
            Mark(then->box);
            ++b;
        } else {
            Mark(now->box);
            ++a;
        }
    }

    // The paired quads of each side, in the order they are drawn, go up in step.
    for (std::size_t b = 0, a = 0;; ++b, ++a) {
        while (b < quads_.size() && pairedBefore_[b] == 0)
            ++b;
        while (a < now_.size() && pairedAfter_[a] == 0)
            ++a;
        if (b == quads_.size() || a == now_.size())
            break;
        if (quads_[b].key != now_[a].key)
            return MarkAll();
    }
}

void FrameChanges::MarkAll() { std::ranges::fill(marked_, 1); }

void FrameChanges::Mark(const Rect& box) {
    if (box.isEmpty())
        return;
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(box.min)) / TILE, glm::ivec2(0), tiles_ - 1);
    const glm::ivec2 last = glm::clamp(glm::ivec2(glm::ceil(box.max) - 1.f) / TILE, glm::ivec2(0), tiles_ - 1);
    for (int y = first.y; y <= last.y; ++y)
        std::fill_n(marked_.begin() + std::ptrdiff_t(TileAt(first.x, y)), last.x - first.x + 1, 1);
}

// Runs of marked tiles in a row, each carried down while the next row has the same run; then the pair whose join
// adds the least is joined, until few are left, as each rectangle costs a pass over the frame's quads.
void FrameChanges::GatherRects() {
    struct Run {
        int left, right, top, bottom; // In tiles; right and bottom past the end.
    };
    std::vector<Run> runs, open;
    for (int y = 0; y < tiles_.y; ++y) {
        std::vector<Run> next;
        for (int x = 0; x < tiles_.x;) {
            if (marked_[TileAt(x, y)] == 0) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < tiles_.x && marked_[TileAt(x, y)] != 0)
                ++x;
            const auto above = std::ranges::find_if(
                open, [&](const Run& run) { return run.left == left && run.right == x && run.bottom == y; });
            if (above != open.end()) {
                next.push_back({left, x, above->top, y + 1});
                open.erase(above);
            } else {
                next.push_back({left, x, y, y + 1});
            }
        }
        std::ranges::move(open, std::back_inserter(runs));
        open = std::move(next);
    }
    std::ranges::move(open, std::back_inserter(runs));

    const Rect view = Rect::FromSize(Vec2(0), size_);
    rects_.clear();
    if (runs.size() > MOST_RUNS) {
        rects_.push_back(view);
        return;
    }
    for (const Run& run : runs)
        rects_.push_back(
            Rect{Vec2(run.left, run.top) * float(TILE), Vec2(run.right, run.bottom) * float(TILE)}.Intersection(view));
    while (rects_.size() > std::size_t(MOST_RECTS)) {
        std::size_t bestA = 0, bestB = 1;
        float bestCost = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < rects_.size(); ++a)
            for (std::size_t b = a + 1; b < rects_.size(); ++b)
                if (const float cost = Area(rects_[a].Union(rects_[b])) - Area(rects_[a]) - Area(rects_[b]);
                    cost < bestCost)
                    std::tie(bestCost, bestA, bestB) = std::tuple(cost, a, b);
        rects_[bestA] = rects_[bestA].Union(rects_[bestB]);
        rects_.erase(rects_.begin() + std::ptrdiff_t(bestB));
    }
}

float FrameChanges::changedPixels() const {
    return std::accumulate(rects_.begin(), rects_.end(), 0.f,
                           [](float sum, const Rect& rect) { return sum + Area(rect); });
}

} // namespace corvanta
