/*
 * Polls the mouse each frame and turns what it finds into events for one object. Enter and exit
 * events keep a flag for whether the mouse is over it, and both buttons share one routine, each
 * with its own pressed flag. Every event is built from a fresh raycast.
 */
#include "map/camera/right_button_trigger.h"

#include "engine/scene/scene.h"
#include "engine/world/camera.h"

#include <algorithm>

namespace corvanta {

void RightButtonTrigger::Awake() {
    object().pointer().entered.Subscribe(*this, [this](const auto&) { isOver_ = true; });
    object().pointer().exited.Subscribe(*this, [this](const auto&) { isOver_ = false; });
}

void RightButtonTrigger::Update() {
    if (isOver_) {
        const MouseEvent event = MakeEvent();
        // The new point is stored while the old one is compared, so a resting mouse raises
        // nothing. Losing the object behind another counts as a move, since the point becomes
        // none.
        if (std::exchange(lastIntersection_, event.intersection) != event.intersection)
            onMouseMove(event);
    }
    Follow(MouseButton::Left, isLeftPressed_, onLeftDown, onLeftUp, onLeftClick);
    Follow(MouseButton::Right, isRightPressed_, onRightDown, onRightUp, onRightClick);
}

void RightButtonTrigger::Follow(MouseButton button, bool& isPressed, const Signal& down, const Signal& up,
                                const Signal& click) {
    if (isOver_ && Input::WentDown(button)) {
        isPressed = true;
        down(MakeEvent());
    }
    // Testing the flag also clears it, so a release whose press began elsewhere stays silent.
    if (Input::WentUp(button) && std::exchange(isPressed, false)) {
        up(MakeEvent());
        if (isOver_)
            click(MakeEvent());
    }
}

RightButtonTrigger::MouseEvent RightButtonTrigger::MakeEvent() const {
    Scene& scene = Scene::Instance();
    const Vec2 position = Input::pointerPosition();
    if (std::ranges::count(scene.RaycastAll(position), &object()) == 0)
        return {position};
    return {position, object().asWidget() ? position : scene.camera()->ScreenToWorld(position)};
}

} // namespace corvanta
