#include "simulation/commands/skip_time_system.h"

namespace corvanta {

float SkipTimeSystem::SecondsUntil(int expiresAt) const {
    return Settings::TicksToSeconds(EntityService::ConvertTimerFromExpiration(game_, expiresAt));
}

int SkipTimeSystem::TickAfter(float seconds) const {
    return EntityService::ConvertTimerToExpiration(game_, Settings::SecondsToTicks(seconds));
}

int SkipTimeSystem::calculateNewAbsoluteTick(float secondsPassed, int expiresAt) const {
    return TickAfter(std::max(0.f, SecondsUntil(expiresAt) - secondsPassed));
}

template <ITimerEntity E>
void SkipTimeSystem::ShiftTimers(Group<E> timers, TimerType type, float seconds) {
    for (const E entity : timers)
        if (entity.timer().type == type)
            entity.ReplaceTimer(type, calculateNewAbsoluteTick(seconds, entity.timer().expiresAt));
}

void SkipTimeSystem::Execute(Commands commands) {
    const auto [seconds, scienceBefore, moneyBefore] = commands.front().skipTime();
    EngNotation money = economic_.money().value;

    for (const GameEntity ship : GetEntitiesWithBuilding(game_, BuildingType::Ship))
        SkipShip(ship, seconds, money);
    ShiftTimers(game_.GetGroup(GameMatcher::Timer), TimerType::WorkingEngineer, seconds);
    ShiftTimers(game_.GetGroup(GameMatcher::Timer), TimerType::Absolute, seconds);
    ShiftTimers(economic_.GetGroup(EconomicMatcher::Timer), TimerType::Absolute, seconds);

    const EngNotation science = economic_.science().value + economic_.scienceStats().production * seconds;
    money += economic_.moneyStats().production * seconds;
    economic_.ReplaceScience(science);
    economicService_.SetMoney(seconds >= 0 ? EngNotation::Max(EngNotation::zero, money) : money);
    economicService_.StoreEnergy(economic_.energy().value + economic_.energyStats().production * seconds);
    economic_.ReplaceFastCalculate(TimeSpan(Saturate<std::int64_t>(double{seconds} * TimeSpan::period::den)),
                                   EngNotation::Max(EngNotation::zero, money - moneyBefore), science - scienceBefore);
}

// A ship whose time runs out is left active with a timer that is due, and the next tick deals with its end.
void SkipTimeSystem::SkipShip(GameEntity ship, float seconds, EngNotation& money) {
    const auto [data, proto] = entityService_.OriginOf(ship);
    const auto lifetime = static_cast<float>(proto.buildingProto().lifetimeSeconds);
    if (lifetime <= 0)
        return;

    const bool canRefill = (economic_.moneyStats().production > EngNotation::zero || money > EngNotation::zero) &&
                           entityService_.CanAutoRefill(ship.position().stationId, *data);
    float left = (ship.hasTimer() ? SecondsUntil(ship.timer().expiresAt) : 0) - seconds;
    if (canRefill && left <= 0) {
        const int refills = SaturatedSum(Saturate(-left / lifetime), 1);
        money -= data->cost * refills;
        left += lifetime * static_cast<float>(refills);
        if (left == 0)
            left = lifetime;
    }
    ship.ReplaceTimer(TimerType::Lifetime, TickAfter(std::max(0.f, left)));
    entityService_.ActivateShip(ship, proto.buildingProto());
    ship.ReplaceActive(true);
}

} // namespace corvanta
