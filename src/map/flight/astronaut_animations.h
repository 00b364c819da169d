// The animators of the three astronauts. Each takes off on "Start", flies by "LookUp", sets to work on "Arrived",
// leaves it on "Exited" and lands on "End".
#pragma once

#include "map/views/building_art.h"

namespace corvanta::AstronautAnimations {

/// An energy plant's. He is indoors between trips.
const SharedController& Miner();

/// He works for one "Refill" and flies on by himself.
const SharedController& Refiller();

/// He stays in sight at home, where he waves on "RandomIdle", and is in "Repair" until he is called back.
const SharedController& Engineer();

} // namespace corvanta::AstronautAnimations
