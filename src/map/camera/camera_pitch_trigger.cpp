/*
 * Turns the drags of two or more fingers into calls of OnPitch, with the fingers' centre and the
 * change in their spread.
 */
#include "map/camera/camera_pitch_trigger.h"

namespace corvanta {

void CameraPitchTrigger::Awake() {
    PointerEvents& events = object().pointer();
    events.dragBegan.Subscribe(*this, [this](const auto& finger) { currentPointers_[finger.id] = finger.position; });
    events.dragged.Subscribe(*this, [this](const auto& finger) { OnDrag(finger); });
    events.dragEnded.Subscribe(*this, [this](const auto& finger) { OnEndDrag(finger); });
}

// A disabled object is not told when its fingers lift.
void CameraPitchTrigger::OnDisable() {
    currentPointers_.clear();
    previousSpread_.reset();
}

void CameraPitchTrigger::OnDrag(const PointerEvent& finger) {
    currentPointers_[finger.id] = finger.position;
    if (currentPointers_.size() < 2)
        return;

    const auto count = static_cast<float>(currentPointers_.size());
    Vec2 center{0};
    for (const auto& [id, position] : currentPointers_)
        center += position / count;
    // The spread is the mean distance from the centre. Fingers at (0, 0) and (10, 0) give 5; when
    // the second moves to (14, 0) it is 7, and OnPitch gets 2.
    float spread = 0;
    for (const auto& [id, position] : currentPointers_)
        spread += glm::distance(position, center) / count;

    // The first measurement has nothing to compare with and is only stored.
    if (const std::optional<float> previous = std::exchange(previousSpread_, spread))
        OnPitch({center, spread - *previous});
}

void CameraPitchTrigger::OnEndDrag(const PointerEvent& finger) {
    currentPointers_.erase(finger.id);
    // Otherwise the next pair of fingers would be measured against the spread of the last one, and
    // the view would jump.
    if (currentPointers_.size() < 2)
        previousSpread_.reset();
}

} // namespace corvanta
