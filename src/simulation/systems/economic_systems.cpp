#include "simulation/systems/economic_systems.h"

namespace corvanta {
namespace {

/// An amount that is not being produced is left alone, so its listeners hear nothing.
class CalculateBalanceSystem final : public System, SessionAccess {
public:
    explicit CalculateBalanceSystem(const SessionAccess& session) : SessionAccess(session) {}

    void Execute() override {
        const float seconds = Settings::TicksToSeconds(1) * static_cast<float>(Settings::Instance().TICKS_PER_UPDATE);
        if (const EngNotation rate = economic_.moneyStats().production; rate.m > 0)
            economicService_.SetMoney(economic_.money().value + rate * seconds);
        if (const EngNotation rate = economic_.scienceStats().production; rate.m > 0)
            economic_.ReplaceScience(economic_.science().value + rate * seconds);
        if (const EngNotation rate = economic_.energyStats().production; rate.m > 0)
            economicService_.StoreEnergy(economic_.energy().value + rate * seconds);
    }
};

/// A refiller that is built or loaded refills the ships of every station, not only of its own.
class CalculateIncomeSystem final : public ReactiveSystem<GameEntity>, SessionAccess {
public:
    explicit CalculateIncomeSystem(const SessionAccess& session)
        : ReactiveSystem(session.contexts().game().GetGroup(GameMatcher::Building)), SessionAccess(session) {}

private:
    bool Filter(GameEntity entity) const override {
        return entity.hasBuilding() && entity.building().type == BuildingType::Refiller;
    }

    // One round serves all new refillers: a ship that it cannot pay for, a second could not either.
    void Execute(std::span<const GameEntity>) override {
        MoneyComponent money = economic_.money();
        for (const GameEntity ship : GetEntitiesWithBuilding(game_, BuildingType::Ship))
            entityService_.CheckBuildingForRefill(ship, money);
        economicService_.SetMoney(money.value);
        economicService_.SyncStats();
    }
};

} // namespace

EconomicSystems::EconomicSystems(const SessionAccess& session) {
    Add<CalculateBalanceSystem>(session);
    Add<CalculateIncomeSystem>(session);
}

} // namespace corvanta
