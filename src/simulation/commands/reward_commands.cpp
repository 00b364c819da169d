#include "simulation/commands/reward_commands.h"

#include <stdexcept>

namespace corvanta {

void PlayerApplyOfficesMultiplierSystem::Execute(Commands commands) {
    const EconomicEntity entity = economic_.officesProductionMultiplierEntity();
    for (const InputEntity command : commands) {
        if (entity.hasTimer())
            continue;
        const auto [step, expiresAt] = command.inputApplyOfficesProductionMultiplier();
        entity.AddTimer(TimerType::Absolute, expiresAt);
        entity.ReplaceOfficesProductionMultiplier(entity.officesProductionMultiplier().multiplier + step);
    }
    economicService_.SyncStats();
    RequestSave(game_);
}

void PlayerBuildingsBoostSystem::Execute(Commands commands) {
    const auto [boost, expiresAt, ads] = commands.back().inputBuildingsBoost();
    economic_.buildingsBoostEntity().ReplaceTimer(TimerType::Absolute, expiresAt);
    economic_.ReplaceBuildingsBoost(boost, ads);
    economicService_.SyncStats();
    RequestSave(game_);
}

void PlayerDoubleIncomeSystem::Execute(Commands commands) {
    for (const InputEntity command : commands) {
        const auto [money, science] = command.inputDoubleIncome();
        economicService_.SetMoney(economic_.money().value + money);
        economic_.ReplaceScience(economic_.science().value + science);
    }
    RequestSave(game_);
}

void PlayerSubsidySystem::Execute(Commands commands) {
    for (const InputEntity command : commands) {
        const auto [money, science] = command.inputSubsidy();
        if (money.isNotZero())
            economicService_.SetMoney(economic_.money().value + money);
        if (science.isNotZero())
            economic_.ReplaceScience(economic_.science().value + science);
    }
    RequestSave(game_);
}

void PlayerSetSkinSystem::Execute(Commands commands) {
    economic_.ReplaceCurrentSkin(commands.back().inputSetSkin().type);
    RequestSave(game_);
}

void PlayerLaunchSuperShipSystem::Execute(Commands commands) {
    game_.SetSuperShipActive(commands.front().hasInputLaunchSuperShip());
}

void PlayerCheatSystem::Execute(Commands commands) {
    for (const InputEntity command : commands) {
        switch (command.inputCheat().id) {
        case CheatType::AddResources: Multiply(100); break;
        case CheatType::AddResourcesx2: Multiply(2); break;
        case CheatType::ResetResources: Reset(); break;
        default: throw std::out_of_range("There is no such cheat");
        }
    }
}

void PlayerCheatSystem::Multiply(int factor) {
    const auto raised = [factor](EngNotation value) { return value * factor + EngNotation(100, 0); };
    economicService_.SetMoney(raised(economic_.money().value));
    economic_.ReplaceScience(raised(economic_.science().value));
    economic_.ReplaceEnergy(raised(economic_.energy().value), false);
}

void PlayerCheatSystem::Reset() {
    economic_.ReplaceMoney(EngNotation::zero, economic_.money().maxValue);
    economic_.ReplaceScience(EngNotation::zero);
    economic_.ReplaceEnergy(EngNotation::zero, false);
}

} // namespace corvanta
