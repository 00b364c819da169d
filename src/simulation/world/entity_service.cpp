/*
 * Builds the entities of a map and changes the state they share: stations with cells and
 * obstacles, buildings, prototypes, researches, upgrades. Init has to run first, since the methods
 * that touch the world reach it through the pointers it sets. CreateStation lays the ground, and
 * CreateBuilding then links the cells of its footprint to the new building and hands ships and ore
 * converters on to ShipClusters. Refilling goes through a cache of origins kept by entity slot.
 * Engineers are a counter in the Game context plus a timer on the obstacle they work at.
 */
#include "simulation/world/entity_service.h"

#include "simulation/world/economic_service.h"
#include "simulation/world/lookups.h"

namespace corvanta {

void EntityService::Init(Contexts& contexts, const StaticDatabase& staticDatabase) {
    game_ = &contexts.game();
    economic_ = &contexts.economic();
    db_ = &staticDatabase;
}

const TemplateData* EntityService::FindStationTemplate(const LevelData& level, int stationId) const {
    const StationInfo* slot = level.GetStation(stationId);
    return StationInfo::IsNullOrEmpty(slot) ? nullptr : db_->templates.FindTemplate(slot->templateId);
}

void EntityService::CreateStation(const TemplateData& stationData, const StationInfo& stationInfo,
                                  const StationSave& stationSave) {
    game_->CreateEntity().AddStation(stationSave.id, stationSave.isPaid);
    PlaceStationCells(stationData, stationInfo, stationSave.id);
    // With the flag set no obstacle entities are made at all, while a single removed obstacle
    // still gets an inactive one.
    if (!economic_->playerInventory().allObstaclesRemoved)
        PlaceStationObstacles(stationData, stationInfo, stationSave.id, stationSave);
}

void EntityService::PlaceStationCells(const TemplateData& station, const StationInfo& stationInfo, int id) {
    ForEachCellOf(Point::zero, {station.ground.width(), station.ground.height()}, [&](Point local) {
        // Template cells count from the station's own corner: with the station at (10, 4), local
        // cell (2, 1) lands on (12, 5).
        const Point pos = stationInfo.point + local;
        if (station.GetGroundAt(local) && !CellAt(*game_, pos))
            CreateCell(pos, id);
    });
}

void EntityService::PlaceStationObstacles(const TemplateData& stationData, const StationInfo& stationInfo, int id,
                                          const StationSave& stationSave) {
    ForEachCellOf(Point::zero, {stationData.width, stationData.height}, [&](Point local) {
        if (stationData.GetObstacleAt(local) == ObstacleType::None)
            return;
        const Point pos = stationInfo.point + local;
        const auto isAnotherStations = [id](GameEntity entity) { return entity.position().stationId != id; };
        // Entities of this station, such as the cells just placed, do not count; one of another
        // station keeps the obstacle out.
        if (std::ranges::any_of(GetEntitiesWithPosition(*game_, pos), isAnotherStations))
            return;
        const ObstacleSave* saved = stationSave.GetObstacleAt(pos);
        const double damage = saved ? saved->damage : 0;
        // The save holds damage, not what is left, so an obstacle without an entry starts at full
        // OBSTACLE_HP. A removed one is created inactive, and ActiveObstacleAt passes over it.
        CreateObstacle(pos, id, Saturate(Settings::OBSTACLE_HP - damage), !(saved && saved->IsRemoved()));
    });
}

GameEntity EntityService::CreateCell(Point pos, int stationId) {
    const GameEntity cell = game_->CreateEntity();
    cell.AddPosition(pos, stationId);
    cell.SetCell(true);
    return cell;
}

GameEntity EntityService::CreateObstacle(Point pos, int stationId, int hp, bool isActive) {
    const GameEntity obstacle = game_->CreateEntity();
    obstacle.AddPosition(pos, stationId);
    obstacle.AddObstacle(hp, isActive);
    return obstacle;
}

// The components go on in an order the switch below relies on: placing a ship reads its activity
// and position, and recomputing a cluster reads the building id of its converters.
GameEntity EntityService::CreateBuilding(const BuildingData& data, const BuildingProtoComponent& proto, int stationId,
                                         Point pos, float lifetimeSeconds, Point size) {
    if ((data.type == BuildingType::Refiller && HasRefillerAtStation(stationId)) ||
        (data.type == BuildingType::Engineers && HasEngineers()))
        return {};

    const GameEntity building = game_->CreateEntity();
    building.AddBuilding(data.name, data.type);
    // Each cell of the footprint must already exist and be free, which FootingFor establishes. The
    // links let BuildingAt find the building from any of its cells, as its position is only the
    // origin.
    ForEachCellOf(pos, size, [&](Point cell) { CellAt(*game_, cell).AddBuildingLink(building); });
    building.AddPosition(pos, stationId);

    const int ticks = Settings::SecondsToTicks(lifetimeSeconds);
    // Zero ticks leave the building idle, a positive count gives it a timer, and a negative one
    // makes it active with no timer to end it.
    building.AddActive(ticks != 0);
    if (ticks > 0)
        StartTimer(building, TimerType::Lifetime, ticks);

    switch (data.type) {
    case BuildingType::OreConverter: PlaceOreConverter(building, proto); break;
    case BuildingType::Ship: PlaceShip(building, proto); break;
    case BuildingType::Refiller: StationOf(*game_, stationId).AddRefiller(building); break;
    // A new base has all its heads free, so the free count and its maximum start equal.
    case BuildingType::Engineers: building.AddEngineers(HeadsOf(proto), HeadsOf(proto)); break;
    default: break;
    }
    return building;
}

GameEntity EntityService::CreateBuildingProto(const BuildingData& building) {
    const GameEntity proto = game_->CreateEntity();
    // Energy buildings are the ones unlocked from the start. Production is scaled by the current
    // ascension, which must therefore be in the context before prototypes are made.
    proto.AddBuildingProto(building.name, building.type == BuildingType::Energy, building.lifetime, 1,
                           EconomicService::AscensionModifiedProduction(game_->ascension().value, building.production));
    return proto;
}

GameEntity EntityService::CreateResearch(const std::string& id) {
    const GameEntity research = game_->CreateEntity();
    research.AddResearch(id);
    return research;
}

GameEntity EntityService::CreateUpgrade(const std::string& id, int level) {
    const GameEntity upgrade = game_->CreateEntity();
    upgrade.AddUpgrade(id, level);
    return upgrade;
}

void EntityService::UnlockBuildings(const ResearchData& research) {
    // An id without a prototype throws, and the ids after it stay locked.
    for (const std::string& id : research.buildings)
        ChangeProto(ProtoOf(*game_, id), [](BuildingProtoComponent& proto) {
            proto.isUnlocked = true;
            proto.visualUpgradeLevel = 1;
        });
}

bool EntityService::HasRefillerAtStation(int stationId) const { return StationOf(*game_, stationId).hasRefiller(); }

void EntityService::RememberOrigin(GameEntity building) {
    const std::string& id = building.building().id;
    const std::size_t slot = building.id().record->slot;
    // The list grows to reach the slot and never shrinks: slot 7 needs 8 entries. Storing the
    // entity beside its origin lets OriginOf notice that a slot has passed to another building.
    origins_.resize(std::max(origins_.size(), slot + 1));
    // The prototype is kept as an entity, not as a copy of its component, so later changes to it
    // are seen through the cache.
    origins_[slot] = {building, {db_->buildings.FindById(id), ProtoOf(*game_, id)}};
}

bool EntityService::TryRefill(GameEntity building, MoneyComponent& money) {
    const auto [data, proto] = OriginOf(building);
    // A balance exactly equal to the cost is enough.
    if (building.active().value || money.value < data->cost)
        return false;
    RefillBuilding(building, *data, proto.buildingProto(), money);
    // An idle ship has its production at zero, so it is set again from the prototype and the
    // cluster recomputed.
    if (building.hasShip())
        ActivateShip(building, proto.buildingProto());
    return true;
}

bool EntityService::CheckBuildingForRefill(GameEntity building, MoneyComponent& money) {
    if (!TryRefill(building, money))
        return false;
    game_->CreateEntity().AddRefillEvent(building);
    return true;
}

// The timer on the obstacle is what HasEngineerAtWork looks for. The free count drops
// unconditionally, so callers check beforehand that someone is free.
void EntityService::SendEngineer(GameEntity obstacle, int ticks) {
    const auto [free, maxFree] = game_->engineers();
    StartTimer(obstacle, TimerType::WorkingEngineer, ticks);
    game_->ReplaceEngineers(SaturatedSum(free, -1), maxFree);
    game_->CreateEntity().AddEngineerSentEvent(obstacle, true);
}

void EntityService::ReturnEngineer(GameEntity obstacle) {
    const auto [free, maxFree] = game_->engineers();
    // The timer may be gone already when the work is over. The head is given back either way, so
    // this must be called once for each SendEngineer.
    if (HasEngineerAtWork(obstacle))
        obstacle.RemoveTimer();
    game_->ReplaceEngineers(SaturatedSum(free, 1), maxFree);
    game_->CreateEntity().AddEngineerSentEvent(obstacle, false);
}

} // namespace corvanta
