// The economy's part of a tick: the income is credited, and a new refiller sets the idle ships going again.
#pragma once

#include "ecs/systems.h"
#include "simulation/session_access.h"

namespace corvanta {

class EconomicSystems : public Systems {
public:
    explicit EconomicSystems(const SessionAccess& session);
};

} // namespace corvanta
