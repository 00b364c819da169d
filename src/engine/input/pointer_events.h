// What a mouse or a finger does to a scene object. An event goes to the object under the pointer or, when that has
// no listener for it, to the nearest ancestor that has.
//
// A press is followed by a release on the same object, then by a click if the pointer is still over it and was not
// dragged. When a drag belongs to another object than the press (a button in a list), the press is released at once.
#pragma once

#include "base/event.h"
#include "base/vectors.h"

namespace corvanta {

constexpr int MOUSE_POINTER = -1;

struct PointerEvent {
    int id = MOUSE_POINTER; ///< Fingers count from 0.
    Vec2 position{0};       ///< On the screen.
    Vec2 pressPosition{0};
    Vec2 delta{0}; ///< Since the previous event of a drag; for its first, since the press.
    Vec2 wheel{0}; ///< In notches; y is positive away from the player.
};

struct PointerEvents {
    using Signal = Event<const PointerEvent&>;

    Signal pressed, released, clicked;
    Signal dragBegan, dragged, dragEnded;
    Signal wheeled;
    Signal entered, exited;
};

} // namespace corvanta
