// Where a frame differs from the one drawn before it. A game at rest changes a few twinkling stars, a counter and an
// animated building from one frame to the next, so the renderer keeps the last frame as a picture and draws again only
// the rectangles given here: every quad that came, went, moved, changed its colour or its clip, or whose picture
// changed, marks the tiles under it before and after.
#pragma once

#include "base/owner.h"
#include "engine/draw/painter.h"

#include <cstdint>
#include <span>
#include <vector>

namespace corvanta {

class FrameChanges {
public:
    /// The rectangles, in whole pixels of a view of that size, where the frame's quads differ from those of the frame
    /// given before; the whole view for the first frame, after Forget, and when the view changed its size or scale.
    const std::vector<Rect>& Compare(std::span<const Batch> batches, float pixelsPerUnit, glm::ivec2 size);

    /// The next frame is drawn whole, as when the picture that held the last one was lost.
    void Forget() { quads_.clear(); }

    /// The pixels that the rectangles of the last comparison cover.
    float changedPixels() const;

    static constexpr int TILE = 16;       ///< Pixels to a side of the squares in which changes are marked.
    static constexpr int MOST_RECTS = 24; ///< Past this, neighbouring rectangles are joined.

private:
    struct Quad {
        std::uint64_t key; ///< Of its picture, clip and corners.
        Rect box;          ///< The pixels it may touch.
        const Texture* texture;
    };

    void MarkDifferences();
    void MarkAll();
    void Mark(const Rect& box);
    void GatherRects();
    std::size_t TileAt(int x, int y) const { return std::size_t(y) * std::size_t(tiles_.x) + std::size_t(x); }

    struct Picture {
        const Texture* address;
        Handle<const Texture> texture; ///< False once it is gone, though another may be at its address.
        int version;
    };

    std::vector<Quad> quads_;       ///< The frame before, in the order it was drawn.
    std::vector<Picture> pictures_; ///< Those that its quads were drawn from, with their versions then.
    std::vector<Quad> now_;
    std::vector<std::size_t> before_, after_; ///< Indices, in the order of their keys.
    std::vector<std::uint8_t> pairedBefore_, pairedAfter_;
    std::vector<const Texture*> changedPictures_;
    glm::ivec2 size_{0};
    float pixelsPerUnit_ = 0;

    glm::ivec2 tiles_{0};
    std::vector<std::uint8_t> marked_; ///< One to a tile, top row first.
    std::vector<Rect> rects_;
};

} // namespace corvanta
