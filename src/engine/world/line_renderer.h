// Shows a line through points of its own space.
#pragma once

#include "engine/world/drawable.h"

namespace corvanta {

class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;
    float width = 4 / PIXELS_PER_UNIT;

    Rect bounds() const override;
    void Paint(Painter& painter, const Brush& brush, float zoom) const override;
};

} // namespace corvanta
