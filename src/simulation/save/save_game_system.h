// Answers the requests to save: however many there are in a tick, one snapshot is taken and put on the first, where
// MapLogic hears of it. A request made after this system's turn is kept, and answered in the next tick.
//
// Once the world has ascended past the count it was built for, a snapshot is the start of the next level, not the
// world as it stands: so an ascension reaches the disk in one write, and a game killed or refused a write at any
// moment restarts wholly before it or wholly after it.
#pragma once

#include "ecs/systems.h"
#include "entities/contexts.h"

namespace corvanta {

class SaveGameSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit SaveGameSystem(Contexts& contexts);

    /// Takes the count that the world was built for; the world is built first.
    void Initialize() override;
    void Cleanup() override;

private:
    bool Filter(GameEntity entity) const override { return entity.hasSaveGame(); }
    void Execute(std::span<const GameEntity> requests) override;

    Contexts& contexts_;
    int ascensions_ = 0;
};

} // namespace corvanta
