// Craft that make a whole round trip in one go: an energy plant's astronaut, a ship's rocket, an office's shuttle and
// the refiller's astronaut.
#pragma once

#include "map/flight/fo_view.h"

namespace corvanta {

class FlyingObjectView : public FOView {
public:
    int asteroidWaitingTime = 7; ///< Seconds at the target.

    /// One trip. It runs inside the caller's routine, and stops wherever it is when that is stopped.
    virtual Routine TryToStartAnim(Vec2 from, Vec2 to);

protected:
    void xInit() override;
    virtual void xxInit() {}
    Routine PlayTargetAnim() override;
};

/// Lifts off and comes down in a cloud at its building, with no animations of its own to wait for.
class LaunchedView : public FlyingObjectView {
protected:
    Routine PlayStartAnim(Vec2 home) override;
    Routine PlayTargetAnim() override;
    Routine PlayLandingAnim(Vec2 home) override;

private:
    void RaiseCloud();
};

class ShipFlyingObjectView : public LaunchedView {
protected:
    void xxInit() override;
};

class OfficeShipFlyingView : public LaunchedView {
public:
    std::vector<const Sprite*> sprites; ///< One for each tier of office, from the first.

protected:
    void xInit() override;
    Routine PlayLandingAnim(Vec2 home) override;
};

class AstronautRefillerView : public FlyingObjectView {
public:
    Vec2 buildingOffset{0}; ///< Where at the refiller he stands.

protected:
    Routine PlayStartAnim(Vec2 home) override;
    Routine PlayTargetAnim() override;
    Routine PlayLandingAnim(Vec2 home) override;
};

} // namespace corvanta
