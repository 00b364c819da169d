/*
 * Keeps a list of building proxies in step with the game's events and passes each event to the
 * proxies it concerns. Buildings are found by entity, by station or by type, with a plain search
 * through `buildings_`. Ships and refillers of one station are tied together here, as are
 * engineers and the obstacles they visit. During a replay the proxies are deaf to their entities
 * and refill events are dropped.
 */
#include "data/design/static_database.h"
#include "data/settings.h"
#include "map/views/building_view_proxy.h"
#include "map/world/map_content.h"
#include "map/world/map_view.h"
#include "map/world/obstacle_view.h"
#include "simulation/map_logic_info.h"

namespace corvanta {

void MapView::OnAnyBuilding(GameEntity entity, const std::string& id, BuildingType type) {
    // The id must be in the database, because the result is used without a test.
    const BuildingData& data = *db_.buildings.FindById(id);
    const int stationId = entity.position().stationId;

    Handle<BuildingViewProxy> proxy;
    if (type == BuildingType::Engineers)
        proxy = engineers_ = mapContent_.content.Add<EngineersBuildingViewProxy>(id);
    else
        proxy = mapContent_.content.Add<BuildingViewProxy>(id);
    proxy->Init(logic_, contexts_, data, entity);
    // A building made during a replay starts out deaf like the others, until EndReplay turns
    // listening on for the whole list.
    proxy->Listen(!isReplaying_);
    buildings_.push_back({entity, &data, stationId, proxy});

    // Ship and refiller may appear in either order: a new refiller tells everything already at its
    // station, and a new ship asks whether one is there.
    if (type == BuildingType::Refiller)
        UpdateRefillers(stationId, true);
    else if (type == BuildingType::Ship && FindRefiller(stationId))
        proxy->UpdateRefiller(true);
}

void MapView::OnAnyBuildingRemoved(GameEntity entity) {
    const auto found = std::ranges::find(buildings_, entity, &Building::entity);
    if (found == buildings_.end())
        return;
    // The handle is copied because erasing ends the life of the entry that `found` points to.
    // Clearing `engineers_` below makes later engineer events return early.
    const Handle<BuildingViewProxy> proxy = found->proxy;
    buildings_.erase(found);
    if (proxy == engineers_)
        engineers_ = nullptr;
    proxy->Deinit(true);
}

void MapView::OnAnyBuildingRemovedInfo(GameEntity, const std::string& id, int stationId, GameEntity) {
    // Relies on the id and station carried by the event, not on the list, so it works whether or
    // not OnAnyBuildingRemoved has already erased the entry.
    if (db_.buildings.FindById(id)->type == BuildingType::Refiller)
        UpdateRefillers(stationId, false);
}

void MapView::OnAnyBuildingProto(GameEntity, const std::string& id, bool, int, int visualUpgradeLevel, EngNotation) {
    for (const Building& building : buildings_)
        if (building.data->name == id)
            building.proxy->BuildingProtoUpdated(visualUpgradeLevel);
}

void MapView::OnAnyRefillEvent(GameEntity, GameEntity target) {
    if (isReplaying_)
        return;
    const auto refilled = std::ranges::find(buildings_, target, &Building::entity);
    if (refilled == buildings_.end())
        return;
    // The refiller must stand at the same station as the target; without one the event is ignored.
    if (const Building* refiller = FindRefiller(refilled->stationId))
        refiller->proxy->TryToRequestRefill(refilled->proxy);
}

void MapView::OnAnyEngineerSentEvent(GameEntity, GameEntity obstacle, bool forward) {
    if (!engineers_)
        return;
    // A recall needs no view of the obstacle, which may already have left `obstacles_`; sending
    // does, as the engineer is given that view.
    if (!forward)
        engineers_->TryToRecallEngineer(obstacle);
    else if (const auto view = obstacles_.find(obstacle.position().value); view != obstacles_.end())
        engineers_->TryToSendEngineer(obstacle, view->second);
}

void MapView::OnAnyOfficesStats(EconomicEntity, EngNotation rate) {
    SetStateOfAll(BuildingType::Office, StateOfSupply(rate));
}

// Batteries keep their icon until the next overflow.
void MapView::OnAnyEnergy(EconomicEntity, EngNotation, bool overflow) {
    if (!overflow)
        return;
    const EnergyStatsComponent& stats = contexts_.economic().energyStats();
    // The warning rate is a margin on top of the store: if it were 0.2, a store of 100 would count
    // as flooded only with production above 120.
    const bool isFlooded = stats.production > stats.maxStore * (1.0 + Settings::BUILDING_BATTERY_WARNING_RATE);
    SetStateOfAll(BuildingType::Battery, isFlooded ? BuildingState::Lightning : BuildingState::Ok);
}

void MapView::postResume() {
    for (const Building& building : buildings_)
        building.proxy->postResume();
}

void MapView::BeginReplay() {
    isReplaying_ = true;
    for (const Building& building : buildings_)
        building.proxy->Listen(false);
}

void MapView::EndReplay() {
    isReplaying_ = false;
    for (const Building& building : buildings_)
        building.proxy->Listen(true);
}

const MapView::Building* MapView::FindRefiller(int stationId) const {
    const auto found = std::ranges::find_if(buildings_, [=](const Building& building) {
        return building.stationId == stationId && building.data->type == BuildingType::Refiller;
    });
    // The pointer leads into the vector, so it holds only until a building is added or removed. If
    // a station has several refillers, the one added first is returned.
    return found == buildings_.end() ? nullptr : &*found;
}

void MapView::UpdateRefillers(int stationId, bool hasRefiller) {
    for (const Building& building : buildings_)
        if (building.stationId == stationId)
            building.proxy->UpdateRefiller(hasRefiller);
}

void MapView::SetStateOfAll(BuildingType type, BuildingState state) {
    for (const Building& building : buildings_)
        if (building.data->type == type)
            building.proxy->setState(state);
}

} // namespace corvanta
