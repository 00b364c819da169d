// The great ship that now and then crosses the map, from beyond its upper right corner to beyond its lower left.
#pragma once

#include "base/event.h"
#include "engine/scene/scene_object.h"

namespace corvanta {

class SuperShipView : public SceneObject {
public:
    /// Of its picture and of its view template.
    static constexpr const char* ADDRESS = "world/craft/super_ship";

    SuperShipView();

    /// Not raised for a ship that is destroyed on its way.
    Event<> OnArrived;

    Rect shipBounds;
    float speed = 0.2f; ///< World units a second, on average.

    void Init(const Rect& mapBounds);
    void Deinit() {}
};

} // namespace corvanta
