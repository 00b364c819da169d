// Answers the requests to save: however many there are in a tick, one snapshot is taken and put on the first, where
// MapLogic hears of it. A request made after this system's turn is kept, and answered in the next tick.
#pragma once

#include "ecs/systems.h"
#include "entities/contexts.h"

namespace corvanta {

class SaveGameSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit SaveGameSystem(Contexts& contexts);

    void Cleanup() override;

private:
    bool Filter(GameEntity entity) const override { return entity.hasSaveGame(); }
    void Execute(std::span<const GameEntity> requests) override;

    Contexts& contexts_;
};

} // namespace corvanta
