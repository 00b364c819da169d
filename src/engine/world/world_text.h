// A line of text in the world, centred on this object. The style's sizes are pixels of art.
#pragma once

#include "engine/text/text_block.h"
#include "engine/world/drawable.h"

namespace corvanta {

class WorldText : public Drawable {
public:
    explicit WorldText(const TextStyle& style, std::string text = {}) : block_(style, std::move(text)) {}

    const std::string& text() const { return block_.text(); }
    void SetText(std::string text) { block_.SetText(std::move(text)); }

    Rect bounds() const override { return Rect::Around(Vec2(0), block_.naturalSize() / PIXELS_PER_UNIT); }

    void Paint(Painter& painter, const Brush& brush, float) const override {
        const Transform toUnits = Transform::From(Vec2(0), 0, Vec2(1 / PIXELS_PER_UNIT));
        block_.Paint(painter, {brush.transform * toUnits, brush.color * color}, block_.naturalSize());
    }

private:
    TextBlock block_;
};

} // namespace corvanta
