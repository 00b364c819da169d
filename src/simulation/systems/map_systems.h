// A session's whole pipeline. One tick is Execute and then Cleanup of every member, in the order of map_systems.cpp.
#pragma once

#include "entities/event_systems.h"
#include "simulation/session_access.h"

namespace corvanta {

class MapSystems : public Feature {
public:
    /// Initialize builds the world from the save.
    MapSystems(const SessionAccess& session, const PlayerSave& save);
};

} // namespace corvanta
