// An orthographic view of the world, centred on this object's position.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvanta {

class Camera : public SceneObject {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 1;

    /// The part of the screen that shows the world, in fractions of the screen.
    Rect viewport{Vec2(0), Vec2(1)};

    Rect screenRect() const;
    Transform worldToScreen() const;

    Vec2 WorldToScreen(Vec2 point) const { return worldToScreen().Apply(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return worldToScreen().inverse().Apply(point); }

    /// The part of the world that is in view.
    Rect visibleArea() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace corvanta
