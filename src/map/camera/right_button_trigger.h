// Reports what both buttons of the mouse do to its object. A button that went down over the object reports going up
// wherever that happens, and clicks only if the mouse is over the object then.
#pragma once

#include "engine/input/input.h"

namespace corvanta {

class RightButtonTrigger : public Component {
public:
    struct MouseEvent {
        Vec2 position{0}; ///< On the screen.

        /// Where the mouse meets the object: in the world, or on the screen for a widget. None when it is elsewhere.
        std::optional<Vec2> intersection;
    };
    using Signal = Event<const MouseEvent&>;

    Signal onLeftDown, onLeftUp, onLeftClick;
    Signal onRightDown, onRightUp, onRightClick;
    Signal onMouseMove;

private:
    void Awake() override;
    void Update() override;
    void Follow(MouseButton button, bool& isPressed, const Signal& down, const Signal& up, const Signal& click);
    MouseEvent MakeEvent() const;

    bool isOver_ = false;
    bool isLeftPressed_ = false;
    bool isRightPressed_ = false;
    std::optional<Vec2> lastIntersection_;
};

} // namespace corvanta
