/*
 * Paints a line as separate filled boxes, one between each two neighbouring points.
 */
#include "engine/world/line_renderer.h"

namespace corvanta {

Rect LineRenderer::bounds() const {
    if (points.empty())
        return {};
    Rect around{points.front(), points.front()};
    for (const Vec2 point : points)
        around = around.Union({point, point});
    // The boxes reach half a width to either side of the points, so the points' own rectangle
    // would be too small.
    return around.Grown(width);
}

void LineRenderer::Paint(Painter& painter, const Brush& brush, float) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = points[i] - points[i - 1];
        // Equal neighbours have no direction, and normalizing a zero vector gives NaN.
        if (along == Vec2(0))
            continue;
        const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * width;
        // Maps x from 0 to 1 along the segment and y across it. From (0, 0) to (3, 0) with width
        // 2, the box runs from (0, -1) to (3, 1).
        const Transform segment{along, across, points[i - 1]};
        painter.Fill({brush.transform * segment, brush.color * color}, {{0, -0.5f}, {1, 0.5f}});
    }
}

} // namespace corvanta
