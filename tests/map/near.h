// Matches a point of the world to within a pixel of art.
#pragma once

#include "base/vectors.h"

#include <gmock/gmock.h>

namespace corvanta {

MATCHER_P2(Near, x, y, "is near (" + testing::PrintToString(x) + ", " + testing::PrintToString(y) + ")") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

inline auto Near(Vec2 point) { return Near(point.x, point.y); }

} // namespace corvanta
