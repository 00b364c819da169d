/*
 * Fills each collection with the event systems that its context's component table asks for; the
 * type of the context passed selects the AddEventSystems to run.
 */
#include "entities/event_systems.h"

#include "ecs/component_table_impl.h"
#include "entities/contexts.h"

namespace corvanta {
namespace {

// Input has no line here, since its rows are all SILENT.
CORVANTA_DEFINE_EVENT_SYSTEMS(Game, game, CORVANTA_GAME_COMPONENTS)
CORVANTA_DEFINE_EVENT_SYSTEMS(Economic, economic, CORVANTA_ECONOMIC_COMPONENTS)

} // namespace

GameEventSystems::GameEventSystems(Contexts& contexts) { AddEventSystems(*this, contexts.game()); }

EconomicEventSystems::EconomicEventSystems(Contexts& contexts) { AddEventSystems(*this, contexts.economic()); }

} // namespace corvanta
