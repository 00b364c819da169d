// The bar under a ship that shows how much of its fuel is left.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvanta {

class ShipBar : public SceneObject {
public:
    ShipBar();

    SceneObject& foreground;

    /// From 0 for empty to 1 for full.
    void UpdateValue(float value) { foreground.SetScale({FULL_SCALE * value, FULL_SCALE}); }

private:
    static constexpr float FULL_SCALE = 2;
};

} // namespace corvanta
