// The entities through which a condition or a step hears of the game, for as long as it listens.
#pragma once

#include "entities/contexts.h"

namespace corvanta::Tutorial {

class ListenerEntities {
public:
    GameEntity InGame(Contexts& contexts) { return game_ = contexts.game().CreateEntity(); }
    EconomicEntity InEconomy(Contexts& contexts) { return economic_ = contexts.economic().CreateEntity(); }

    void Destroy() {
        game_.Reset();
        economic_.Reset();
    }

private:
    ScopedEntity<GameEntity> game_;
    ScopedEntity<EconomicEntity> economic_;
};

} // namespace corvanta::Tutorial
