// The craft as they look and fly: their pictures, animations, speeds and paths. Offsets are world units from the
// centre of the building's view.
#pragma once

#include "map/flight/flying_object_view.h"

namespace corvanta {

class AstronautEngineerView;

namespace CraftTemplates {

std::unique_ptr<FlyingObjectView> EnergyAstronaut(Vec2 door);

/// `nozzle` is measured from the rocket's pivot.
std::unique_ptr<FlyingObjectView> Rocket(const Sprite& rocket, Vec2 parked, Vec2 nozzle);
std::unique_ptr<FlyingObjectView> Shuttle(Vec2 pad);
std::unique_ptr<FlyingObjectView> RefillAstronaut(Vec2 door);
std::unique_ptr<AstronautEngineerView> Engineer();

} // namespace CraftTemplates
} // namespace corvanta
