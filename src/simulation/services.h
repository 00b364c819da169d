// The services of one session, which its systems share. MapLogic binds and unbinds them.
#pragma once

#include "simulation/world/economic_service.h"
#include "simulation/world/entity_service.h"

namespace corvanta {

struct Services {
    EntityService entity;
    EconomicService economic{entity};
    const LevelData* level = nullptr;

    void Init(Contexts& contexts, const StaticDatabase& db, const LevelData& playedLevel) {
        level = &playedLevel;
        entity.Init(contexts, db);
        economic.Init(contexts, db);
    }

    /// The services go on answering afterwards, for the tick that may still be running and the views that are
    /// closing; only what they had gathered is let go.
    void Deinit() { entity.Deinit(); }
};

} // namespace corvanta
