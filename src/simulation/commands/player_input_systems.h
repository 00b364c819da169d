// The eighteen command systems, in the order they run. A purchase is granted near the start so that the commands it
// issues are carried out in the same tick.
#pragma once

#include "entities/event_systems.h"

namespace corvanta {

class SessionAccess;

class PlayerInputSystems : public Feature {
public:
    explicit PlayerInputSystems(const SessionAccess& session);
};

} // namespace corvanta
