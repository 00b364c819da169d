// The commands that build nothing: the rewards of ads, the choice of skin, the super ship and the developer's cheats.
#pragma once

#include "simulation/commands/player_input_system.h"

namespace corvanta {

/// Raises the offices' multiplier for good, and starts the wait until the next step.
struct PlayerApplyOfficesMultiplierSystem final : CommandSystem<InputMatcher::InputApplyOfficesProductionMultiplier> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

/// A new boost replaces a running one, even a better one.
struct PlayerBuildingsBoostSystem final : CommandSystem<InputMatcher::InputBuildingsBoost> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

struct PlayerDoubleIncomeSystem final : CommandSystem<InputMatcher::InputDoubleIncome> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

struct PlayerSubsidySystem final : CommandSystem<InputMatcher::InputSubsidy> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

/// Whether the skin is owned is for the screens to check.
struct PlayerSetSkinSystem final : CommandSystem<InputMatcher::InputSetSkin> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

/// Only the first command of a tick counts. The super ship is not saved.
struct PlayerLaunchSuperShipSystem final
    : CommandSystem<InputMatcher::AnyOf(InputMatcher::InputLaunchSuperShip, InputMatcher::InputClickSuperShip)> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;
};

/// Cheats do not save.
struct PlayerCheatSystem final : CommandSystem<InputMatcher::InputCheat> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;

private:
    void Multiply(int factor);
    void Reset();
};

} // namespace corvanta
