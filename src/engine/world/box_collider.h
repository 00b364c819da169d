// A box in the world that the pointer can hit. Its events rise to the nearest object that listens for them.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvanta {

class BoxCollider : public SceneObject {
public:
    Vec2 size{1};
    Vec2 offset{0};

    /// Of two colliders at one point the higher is hit first; of equals, the one enabled later.
    int priority = 0;

    bool Contains(Vec2 worldPoint) const {
        return Rect::Around(offset, size).Contains(worldTransform().inverse().Apply(worldPoint));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace corvanta
