// The commands that buy lasting progress: researches, upgrades, stations and ascension. Automatic refills run earlier
// in a tick than these, so each checks the balance again whatever the screen saw.
#pragma once

#include "simulation/commands/player_input_system.h"

namespace corvanta {

/// A research unlocks its buildings or, if it is of the Refill kind, refills the idle energy plants.
struct PlayerBuyResearchSystem final : CommandSystem<InputMatcher::InputBuyResearch> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

/// Buys the next level. Even a refused attempt leaves the upgrade's entity behind, at level 0.
struct PlayerBuyUpgradeSystem final : CommandSystem<InputMatcher::InputBuyUpgrade> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;

private:
    void Apply(const UpgradeData& upgrade, int level, const BuildingData& data);
    void Refresh(GameEntity building, const BuildingProtoComponent& proto);
};

struct PlayerBuyStationSystem final : CommandSystem<InputMatcher::InputBuyStation> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;

private:
    void Buy(int stationId, bool forFree);
};

/// Only raises the count. The map hears of that and starts the next level.
struct PlayerAscensionSystem final : CommandSystem<InputMatcher::InputAscension> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

} // namespace corvanta
