/*
 * Builds the three contexts and gives the Game context an index for each of its keyed components.
 * The look-ups at the end fetch such an index by its component number and ask it for one key.
 * Registration and look-up have to agree on component type and number, since the cast between them
 * is unchecked.
 */
#include "entities/contexts.h"

#include "ecs/component_table_impl.h"
#include "ecs/entity_index.h"

namespace corvanta {

CORVANTA_DEFINE_CONTEXT(Economic, economic, CORVANTA_ECONOMIC_COMPONENTS)
CORVANTA_DEFINE_CONTEXT(Game, game, CORVANTA_GAME_COMPONENTS)
CORVANTA_DEFINE_CONTEXT(Input, input, CORVANTA_INPUT_COMPONENTS)

namespace {

using Lookup = GameComponentsLookup;

// Keeps the shared world alive until the program ends, even after callers have dropped their
// pointers.
std::shared_ptr<Contexts> shared;

template <class T>
void AddIndex(GameContext& context, std::string_view name, int component) {
    context.AddEntityIndex(name, std::make_unique<EntityIndex<GameEntity, T>>(component));
}

// T is named by the caller, while the key's type is deduced. The context returns the index as its
// base type and static_cast verifies nothing, so T and `component` must be a pair that
// InitializeEntityIndices registered; any other pair is undefined behaviour.
template <class T>
const std::vector<GameEntity>& Find(const GameContext& context, int component, const auto& key) {
    return static_cast<EntityIndex<GameEntity, T>&>(context.GetEntityIndex(component)).GetEntities(key);
}

} // namespace

Contexts::Contexts()
    : economic_(std::make_unique<EconomicContext>()), game_(std::make_unique<GameContext>()),
      input_(std::make_unique<InputContext>()) {
    // Has to follow the initializers, because it reaches the Game context through game_.
    InitializeEntityIndices();
}

Contexts::~Contexts() = default;

std::shared_ptr<Contexts> Contexts::sharedInstance() {
    if (!shared)
        shared = std::make_shared<Contexts>();
    return shared;
}

// Covers the components that have a KEY field in the Game table. A new keyed component needs a
// line here before Find can be used on it.
void Contexts::InitializeEntityIndices() {
    AddIndex<ActiveComponent>(game(), Active, Lookup::Active);
    AddIndex<BuildingComponent>(game(), Building, Lookup::Building);
    AddIndex<BuildingProtoComponent>(game(), BuildingProto, Lookup::BuildingProto);
    AddIndex<PositionComponent>(game(), Position, Lookup::Position);
    AddIndex<ResearchComponent>(game(), Research, Lookup::Research);
    AddIndex<StationComponent>(game(), Station, Lookup::Station);
    AddIndex<UpgradeComponent>(game(), Upgrade, Lookup::Upgrade);
}

// The context objects themselves stay, so references taken from economic(), game() or input()
// still hold afterwards.
void Contexts::Reset() {
    for (ContextBase* context : allContexts())
        context->Reset();
}

// Switching a building's Active value while walking this set moves it to the set of the other
// value.
const std::vector<GameEntity>& ContextsExtensions::GetEntitiesWithActive(const GameContext& context, bool value) {
    return Find<ActiveComponent>(context, Lookup::Active, value);
}

// The key is the type, not the id, so buildings of different designs can come back together.
const std::vector<GameEntity>& ContextsExtensions::GetEntitiesWithBuilding(const GameContext& context,
                                                                           BuildingType type) {
    return Find<BuildingComponent>(context, Lookup::Building, type);
}

const std::vector<GameEntity>& ContextsExtensions::GetEntitiesWithBuildingProto(const GameContext& context,
                                                                                const std::string& id) {
    return Find<BuildingProtoComponent>(context, Lookup::BuildingProto, id);
}

// The key is the point alone. Cells at (2, 3) on stations 1 and 2 share one set, as does an
// obstacle on such a cell, so callers must compare stationId themselves.
const std::vector<GameEntity>& ContextsExtensions::GetEntitiesWithPosition(const GameContext& context, Point value) {
    return Find<PositionComponent>(context, Lookup::Position, value);
}

const std::vector<GameEntity>& ContextsExtensions::GetEntitiesWithResearch(const GameContext& context,
                                                                           const std::string& id) {
    return Find<ResearchComponent>(context, Lookup::Research, id);
}

const std::vector<GameEntity>& ContextsExtensions::GetEntitiesWithStation(const GameContext& context, int id) {
    return Find<StationComponent>(context, Lookup::Station, id);
}

// The level is no part of the key: an upgrade is found under the same id at whatever level it
// stands.
const std::vector<GameEntity>& ContextsExtensions::GetEntitiesWithUpgrade(const GameContext& context,
                                                                          const std::string& id) {
    return Find<UpgradeComponent>(context, Lookup::Upgrade, id);
}

} // namespace corvanta
