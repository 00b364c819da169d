// Layers that slide as the camera crosses its range, so that they seem to lie at other depths than the map.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvanta {

/// Its object stands at `max` when the camera is at the lower left of its range, and at `min` at the upper right.
class ParallaxObject : public Component {
public:
    ParallaxObject(Vec2 min, Vec2 max) : max_(max), dif_(max - min) {}

    virtual void UpdatePosition(Vec2 pos) = 0;

protected:
    Vec2 TargetAt(Vec2 pos) const { return max_ - pos * dif_; }

private:
    Vec2 max_;
    Vec2 dif_;
};

class ParallaxCanvasObject final : public ParallaxObject {
public:
    using ParallaxObject::ParallaxObject;

    void UpdatePosition(Vec2 pos) override { object().SetPosition(TargetAt(pos)); }
};

class ParallaxFieldObject final : public ParallaxObject {
public:
    using ParallaxObject::ParallaxObject;

    void UpdatePosition(Vec2 pos) override { object().SetWorldPosition(TargetAt(pos)); }
};

struct MapParallax {
    std::vector<Handle<ParallaxObject>> objects;

    /// `pos` is the camera's place in its range, 0 to 1 either way.
    void OnPositionUpdate(Vec2 pos) const {
        for (const auto& object : objects)
            object->UpdatePosition(pos);
    }
};

} // namespace corvanta
