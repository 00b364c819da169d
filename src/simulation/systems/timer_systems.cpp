/*
 * Moves the clock on and settles what has ended. TimersSystem swaps a due Timer for a TimerStopped
 * mark, which LifetimeSystem and EngineersSystem pick up in the same tick, and its Cleanup takes
 * the marks off again. RefillerSystem needs no mark: it goes through the idle buildings, including
 * those that LifetimeSystem has just let go idle.
 */
#include "simulation/systems/timer_systems.h"

#include "base/random.h"
#include "simulation/world/lookups.h"

namespace corvanta {
namespace {

template <ITimerEntity E>
bool StopDueTimers(Group<E> timers, int tick) {
    bool anyStopped = false;
    for (const E entity : timers) {
        const TimerComponent timer = entity.timer();
        // A timer ends on the very tick it names: at tick 10, one that expires at 10 stops and one
        // that expires at 11 waits.
        if (timer.expiresAt > tick)
            continue;
        // Replaced, not added: a tick that threw has left its marks behind.
        entity.ReplaceTimerStopped(timer.type);
        entity.RemoveTimer();
        anyStopped = true;
    }
    return anyStopped;
}

template <ITimerStoppedEntity E>
void ClearStoppedTimers(Group<E> stopped) {
    for (const E entity : stopped)
        entity.RemoveTimerStopped();
}

bool HasStopped(GameEntity entity, TimerType type) {
    return entity.hasTimerStopped() && entity.timerStopped().type == type;
}

/// However many were refilled, the views show one delivery.
void AnnounceOneOf(GameContext& game, const std::vector<GameEntity>& refilled) {
    // The list must not be empty, since an entry is picked from it by index; both callers check
    // first.
    game.CreateEntity().AddRefillEvent(refilled[Random::Range(0, static_cast<int>(refilled.size()))]);
}

} // namespace

void TimersSystem::Execute() {
    const int tick = EntityService::ConvertTimerToExpiration(game_, Settings::Instance().TICKS_PER_UPDATE);
    game_.ReplaceCurrentTick(tick);
    StopDueTimers(game_.GetGroup(GameMatcher::Timer), tick);
    // SyncStats counts the buildings boost while its timer is there, so the rates must be worked
    // out anew once that timer is gone.
    if (StopDueTimers(economic_.GetGroup(EconomicMatcher::Timer), tick))
        economicService_.SyncStats();
}

void TimersSystem::Cleanup() {
    ClearStoppedTimers(game_.GetGroup(GameMatcher::TimerStopped));
    ClearStoppedTimers(economic_.GetGroup(EconomicMatcher::TimerStopped));
}

LifetimeSystem::LifetimeSystem(const SessionAccess& session)
    : ReactiveSystem(session.contexts().game().GetGroup(GameMatcher::TimerStopped)), SessionAccess(session) {}

bool LifetimeSystem::Filter(GameEntity entity) const { return HasStopped(entity, TimerType::Lifetime); }

void LifetimeSystem::Execute(std::span<const GameEntity> buildings) {
    endedBuildings_.assign(buildings.begin(), buildings.end());
    SortOldestFirst(endedBuildings_);
    refilledBuildings_.clear();
    // Refills are paid from this local balance, and it is announced once after the loop. With 100
    // in hand and two buildings at 60 each, the older is renewed, 40 is left, and the younger goes
    // idle.
    MoneyComponent money = economic_.money();
    bool anyWentIdle = false;
    for (const GameEntity building : endedBuildings_) {
        const auto [data, proto] = entityService_.OriginOf(building);
        if (money.value >= data->cost && entityService_.CanAutoRefill(building.position().stationId, *data)) {
            entityService_.RefillBuilding(building, *data, proto.buildingProto(), money);
            if (data->type != BuildingType::Energy)
                refilledBuildings_.push_back(building);
        } else {
            if (data->type == BuildingType::Ship)
                entityService_.DeactivateShip(building);
            building.ReplaceActive(false);
            anyWentIdle = true;
        }
    }

    if (!refilledBuildings_.empty())
        AnnounceOneOf(game_, refilledBuildings_);
    economicService_.SetMoney(money.value);
    // A building that went idle drops out of the active ones that SyncStats adds up.
    if (anyWentIdle)
        economicService_.SyncStats();
}

// Clears the events of RefillerSystem too, which has no Cleanup of its own. The views have been
// told by then, as Cleanup follows the whole Execute pass.
void LifetimeSystem::Cleanup() { game_.GetGroup(GameMatcher::RefillEvent).DestroyEntities(); }

void RefillerSystem::Execute() {
    idleBuildings_ = GetEntitiesWithActive(game_, false);
    refilledBuildings_.clear();
    MoneyComponent money = economic_.money();
    for (const GameEntity building : idleBuildings_) {
        const BuildingData& data = *entityService_.OriginOf(building).data;
        if (data.type != BuildingType::Energy && entityService_.CanAutoRefill(building.position().stationId, data) &&
            entityService_.TryRefill(building, money))
            refilledBuildings_.push_back(building);
    }

    // Nothing was spent and no building came back, so balance and rates stand and their listeners
    // hear nothing.
    if (refilledBuildings_.empty())
        return;
    AnnounceOneOf(game_, refilledBuildings_);
    economicService_.SetMoney(money.value);
    economicService_.SyncStats();
}

EngineersSystem::EngineersSystem(const SessionAccess& session)
    : ReactiveSystem(session.contexts().game().GetGroup(GameMatcher::TimerStopped)), SessionAccess(session) {}

bool EngineersSystem::Filter(GameEntity entity) const { return HasStopped(entity, TimerType::WorkingEngineer); }

void EngineersSystem::Execute(std::span<const GameEntity> obstacles) {
    for (const GameEntity obstacle : obstacles) {
        const int hp = obstacle.obstacle().hp - 1;
        // From 2 hit points this writes 1 and true, from 1 it writes 0 and false.
        obstacle.ReplaceObstacle(hp, hp > 0);
        entityService_.ReturnEngineer(obstacle);
    }
}

} // namespace corvanta
