/*
 * Fixes the order in which the session's systems run: timers stop before the systems that react to
 * them, and income is credited before the save and event systems run, so these see the tick's new
 * balance.
 */
#include "simulation/systems/map_systems.h"

#include "simulation/commands/player_input_systems.h"
#include "simulation/save/create_game_system.h"
#include "simulation/save/save_game_system.h"
#include "simulation/systems/economic_systems.h"
#include "simulation/systems/timer_systems.h"

namespace corvanta {

MapSystems::MapSystems(const SessionAccess& session, const PlayerSave& save) {
    Add<TimersSystem>(session);
    Add<LifetimeSystem>(session);
    Add<RefillerSystem>(session);
    Add<EngineersSystem>(session);
    Add<PlayerInputSystems>(session);
    Add<CreateGameSystem>(session, save);
    Add<EconomicSystems>(session);
    Add<SaveGameSystem>(session.contexts());
    Add<GameEventSystems>(session.contexts());
    Add<EconomicEventSystems>(session.contexts());
}

} // namespace corvanta
