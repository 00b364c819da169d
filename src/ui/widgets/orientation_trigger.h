// Watches the size of the window. The game is laid out upright whatever that size is, so the orientation handlers
// are only ever told that the layout is not horizontal.
#pragma once

#include "base/event.h"
#include "engine/scene/scene_object.h"

namespace corvanta {

struct OrientationEventData {
    bool isHorizontal = false;
};

class IOrientationChangedHandler {
public:
    virtual void OnOrientationChanged(const OrientationEventData& eventData) = 0;

protected:
    ~IOrientationChangedHandler() = default;
};

class OrientationTrigger : public Component {
public:
    Event<> OnResolutionChange;
    Event<const OrientationEventData&> OnOrientationChanged;

    /// Setting it turns the layout upright again in the next frame.
    bool isHorizontal = false;

    static bool IsLandscapeMode() { return false; }

private:
    void Start() override;
    void Update() override;

    glm::ivec2 resolution_{0};
};

} // namespace corvanta
