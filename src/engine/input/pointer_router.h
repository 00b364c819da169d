// Follows each pointer through its presses and drags, and raises the PointerEvents of the objects it meets.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/scene_object.h"

#include <map>

namespace corvanta {

class PointerRouter {
public:
    /// How far a pressed pointer may wander before it drags, in canvas units.
    static constexpr float DRAG_THRESHOLD = 20;

    /// Two presses make a double click when the second comes down this soon after the first, in real seconds, and
    /// this near to it, in canvas units.
    static constexpr double DOUBLE_CLICK_SECONDS = 0.5;
    static constexpr float DOUBLE_CLICK_RADIUS = 60;

    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    void Wheel(Vec2 position, Vec2 notches);

    /// Ends every press without a click.
    void CancelAll();

    /// Things move under a mouse that stands still, so this runs every frame.
    void RefreshHover();

private:
    struct Pointer {
        PointerEvent event;
        Handle<SceneObject> hovered, pressed, dragged;
        bool isDragging = false;
    };

    Pointer& PointerAt(int id, Vec2 position);
    static void Hover(Pointer& pointer, SceneObject* hit);
    static void EndPress(Pointer& pointer, SceneObject* hit);

    std::map<int, Pointer> pointers_;
};

} // namespace corvanta
