// Turns the drags of two or more fingers on its object into pinches. Each finger that moves raises one.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/scene_object.h"

#include <map>

namespace corvanta {

struct PitchEventData {
    Vec2 center{0};  ///< Of the fingers, on the screen.
    float delta = 0; ///< How much their mean distance from the centre has grown.
};

class CameraPitchTrigger : public Component {
public:
    Event<const PitchEventData&> OnPitch;

private:
    void Awake() override;
    void OnDisable() override;
    void OnDrag(const PointerEvent& finger);
    void OnEndDrag(const PointerEvent& finger);

    std::map<int, Vec2> currentPointers_;
    std::optional<float> previousSpread_;
};

} // namespace corvanta
