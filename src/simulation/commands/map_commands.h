// The commands that act on the map: building, demolition, refilling, selling energy and clearing obstacles.
#pragma once

#include "simulation/commands/player_input_system.h"

namespace corvanta {

/// Builds at each position, in order, that the placement rule allows and the money still covers.
struct PlayerBuildSystem final : CommandSystem<InputMatcher::InputBuild> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

/// Nothing is refunded.
struct PlayerEraseSystem final : CommandSystem<InputMatcher::InputErase> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
    void Cleanup() override;

private:
    void Demolish(GameEntity building);
};

/// Energy sells one for one.
struct PlayerSellEnergySystem final : CommandSystem<InputMatcher::InputSell> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
    void Cleanup() override;
};

/// Puts an idle building back to work for the price of a new one.
struct PlayerRefillSystem final : CommandSystem<InputMatcher::InputRefill> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

struct PlayerRemoveObstacleSystem final : CommandSystem<InputMatcher::InputRemoveObstacle> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
    void Cleanup() override;

private:
    void DamageObstacle(GameEntity obstacle, bool destroy);
};

} // namespace corvanta
