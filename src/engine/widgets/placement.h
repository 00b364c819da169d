// Where a widget lies in its parent. The two anchors are fractions of the parent's rectangle: where they differ the
// widget stretches with the parent and `size` is added to the stretch; `offset` moves its pivot from between them.
//
// Layouts say it with the Place functions, whose distances are measured inward from the edges they name.
#pragma once

#include "base/vectors.h"

namespace corvanta {

struct Placement {
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 offset{0};
    Vec2 size{0};

    /// Further to the right and upward.
    Placement Moved(float x, float y) const { return {anchorMin, anchorMax, pivot, offset + Vec2(x, y), size}; }

    /// With margins at the two ends of an axis that stretches.
    Placement InsetX(float left, float right) const { return Inset(0, left, right); }
    Placement InsetY(float top, float bottom) const { return Inset(1, bottom, top); }

private:
    Placement Inset(int axis, float low, float high) const {
        Placement inset = *this;
        inset.offset[axis] += low * (1 - pivot[axis]) - high * pivot[axis];
        inset.size[axis] -= low + high;
        return inset;
    }
};

namespace Place {

inline Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

inline Placement Fill(float left, float top, float right, float bottom) {
    return Placement().InsetX(left, right).InsetY(top, bottom);
}
inline Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

inline Placement Center(Vec2 size, Vec2 offset = Vec2(0)) { return At(Vec2(0.5f), offset, size); }

inline Placement TopLeft(Vec2 inset, Vec2 size) { return At({0, 1}, {inset.x, -inset.y}, size); }
inline Placement TopRight(Vec2 inset, Vec2 size) { return At({1, 1}, -inset, size); }
inline Placement BottomLeft(Vec2 inset, Vec2 size) { return At({0, 0}, inset, size); }
inline Placement BottomRight(Vec2 inset, Vec2 size) { return At({1, 0}, {-inset.x, inset.y}, size); }

inline Placement TopCenter(float inset, Vec2 size) { return At({0.5f, 1}, {0, -inset}, size); }
inline Placement BottomCenter(float inset, Vec2 size) { return At({0.5f, 0}, {0, inset}, size); }
inline Placement MiddleLeft(float inset, Vec2 size) { return At({0, 0.5f}, {inset, 0}, size); }
inline Placement MiddleRight(float inset, Vec2 size) { return At({1, 0.5f}, {-inset, 0}, size); }

// Strips along a whole edge, with a margin at both ends.
inline Placement Top(float inset, float height, float margin = 0) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {-2 * margin, height}};
}
inline Placement Bottom(float inset, float height, float margin = 0) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, inset}, {-2 * margin, height}};
}
inline Placement Left(float inset, float width, float margin = 0) {
    return {{0, 0}, {0, 1}, {0, 0.5f}, {inset, 0}, {width, -2 * margin}};
}
inline Placement Right(float inset, float width, float margin = 0) {
    return {{1, 0}, {1, 1}, {1, 0.5f}, {-inset, 0}, {width, -2 * margin}};
}

} // namespace Place
} // namespace corvanta
