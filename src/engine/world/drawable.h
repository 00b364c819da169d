// Something that is seen in the world. Drawables are painted by sorting layer, then by sorting order, then by their
// place in the tree; the higher covers the lower.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvanta {

/// How many pixels of art make one unit of the world.
constexpr float PIXELS_PER_UNIT = 960;

class Drawable : public SceneObject {
public:
    std::int8_t sortingLayer = 0;
    int sortingOrder = 0;

    /// Unlike the tint, this is not inherited by children.
    Color color;

    Drawable* asDrawable() final { return this; }

    /// What it may paint on, in its own space.
    virtual Rect bounds() const = 0;

    /// `zoom` is the camera's, in canvas units to the world unit.
    virtual void Paint(Painter& painter, const Brush& brush, float zoom) const = 0;
};

} // namespace corvanta
