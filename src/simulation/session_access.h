// What a system may reach of its session. Systems derive from it privately and are made from a copy.
#pragma once

#include "simulation/services.h"

namespace corvanta {

class SimulationHost;

class SessionAccess {
public:
    SessionAccess(Contexts& contexts, Services& services, const StaticDatabase& db, SimulationHost& host)
        : contexts_(contexts), game_(contexts.game()), economic_(contexts.economic()), input_(contexts.input()),
          entityService_(services.entity), economicService_(services.economic), db_(db), level_(*services.level),
          host_(host) {}

    Contexts& contexts() const { return contexts_; }

protected:
    Contexts& contexts_;
    GameContext& game_;
    EconomicContext& economic_;
    InputContext& input_;
    EntityService& entityService_;
    EconomicService& economicService_;
    const StaticDatabase& db_;
    const LevelData& level_;
    SimulationHost& host_;
};

} // namespace corvanta
