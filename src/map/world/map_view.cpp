/*
 * Creates the session's station views, then lets game and economic events drive the rest. Views
 * live under the map content's `content`, while the maps and lists here hold handles to find them
 * by station id, cell or entity. A station starts locked and is opened by its station event; an
 * obstacle's view is made and dropped by its own events. The super ship is loaded in the
 * background and handed over through SetPrefab. Deinit takes down views, markers and listeners
 * together.
 */
#include "map/world/map_view.h"

#include "base/log.h"
#include "data/design/static_database.h"
#include "data/settings.h"
#include "map/camera/strategic_camera_control.h"
#include "map/flight/super_ship_view.h"
#include "map/views/building_view_proxy.h"
#include "map/world/map_content.h"
#include "map/world/map_station_view.h"
#include "map/world/obstacle_view.h"
#include "services/global.h"
#include "simulation/map_logic_info.h"

namespace corvanta {
namespace {

constexpr float GLIDE_TO_STATION_SECONDS = 1.5f;
constexpr int FALLBACK_STATION = 1;

} // namespace

MapView::MapView(IMapLogicInfo& logic, const LevelData& mapData, Contexts& contexts, MapContent& mapContent,
                 const StaticDatabase& db, StrategicCameraControl& cameraControl)
    : logic_(logic), contexts_(contexts), mapContent_(mapContent), db_(db), cameraControl_(cameraControl) {
    // A station's id is its index in the level's list. The views must exist before FocusAtStation,
    // which does nothing for an id it cannot find.
    for (int id = 0; id < std::ssize(mapData.stations); ++id)
        CreateStation(id, mapData);
    FocusAtStation(0, 0);
    Listen();
}

void MapView::Listen() {
    // One entity in each context carries all of this view's registrations, so resetting the two in
    // Deinit ends them.
    economicListener_ = contexts_.economic().CreateEntity();
    economicListener_.AddAnyCurrentSkinListener(this);
    economicListener_.AddAnyOfficesStatsListener(this);
    economicListener_.AddAnyEnergyListener(this);

    gameListener_ = contexts_.game().CreateEntity();
    gameListener_.AddAnyStationListener(this);
    gameListener_.AddAnyObstacleListener(this);
    gameListener_.AddAnyBuildingListener(this);
    gameListener_.AddAnyBuildingRemovedListener(this);
    gameListener_.AddAnyRefillEventListener(this);
    gameListener_.AddAnyEngineerSentEventListener(this);
    gameListener_.AddAnyBuildingRemovedInfoListener(this);
    gameListener_.AddAnyBuildingProtoListener(this);
}

void MapView::Deinit() {
    DeactivateSuperShip();
    // Each list is emptied before its views are taken down, so a call that comes back here during
    // the loop finds nothing left in it.
    for (const auto& [id, station] : std::exchange(stations_, {}))
        station->Deinit();
    for (const auto& [cell, obstacle] : std::exchange(obstacles_, {}))
        obstacle->Deinit();
    for (const Building& building : std::exchange(buildings_, {}))
        building.proxy->Deinit(false);
    // What was demolished or cleared a moment ago is on no list any more, but is still playing its effect.
    CachedList::Deinit();
    mapContent_.content.DestroyChildren();
    gameListener_.Reset();
    economicListener_.Reset();
}

// ---- Stations

void MapView::CreateStation(int id, const LevelData& level) {
    const StationInfo& slot = level.stations[id];
    const std::string name = std::to_string(slot.templateId);
    const TemplateData* const shape = db_.templates.FindTemplate(slot.templateId);
    // Decorations are looked up by template id, so MapContent::Decorate must have run for this
    // level before the view is built.
    SceneObject* const env = mapContent_.env.Find(name);
    if (shape == nullptr)
        return Log::Error("Station {} is left out: there is no template {}", id, name);
    if (env == nullptr)
        return Log::Error("Station {} is left out: there is no decoration {}", id, name);

    auto& station = mapContent_.content.Add<MapStationView>(name);
    // Until it is bought, a station wears the `skinLine` skin; OnAnyStation then gives it the
    // current one.
    station.Init(id, *shape, slot.point, Global::Instance().skinLine, *env);
    station.showEnv(false);
    stations_[id] = station;
}

void MapView::FocusAtStation(int id, float time) {
    if (const auto found = stations_.find(id); found != stations_.end()) {
        const Vec2 center = found->second->worldPosition() + found->second->Size() / 2.f;
        cameraControl_.FocusAt(center.x, center.y, time);
    }
}

int MapView::GetStationIdAtPosition(Point pos) const {
    for (const auto& [id, station] : stations_)
        if (station->ContainsPosition(pos))
            return id;
    return NO_STATION;
}

// An unknown id is logged and answered with the fallback station; if that was left out too, the
// middle of the camera's bounds is used. Callers thus get a position in every case.
Vec2 MapView::GetStationPosition(int id) const {
    auto found = stations_.find(id);
    if (found == stations_.end()) {
        Log::Error("Invalid station id: {}", id);
        found = stations_.find(FALLBACK_STATION);
    }
    if (found == stations_.end())
        return cameraControl_.MapBounds().center();
    return found->second->worldPosition() + MapUtils::CoordsToVector(found->second->GetCellNearbyCenter());
}

const SkinData& MapView::currentSkin() const {
    switch (logic_.GetCurrentSkin()) {
    case SkinType::Skin2: return Global::Instance().skin2;
    case SkinType::Skin3: return Global::Instance().skin3;
    default: return Global::Instance().skin1;
    }
}

void MapView::OnAnyStation(GameEntity, int id, bool) {
    const auto found = stations_.find(id);
    if (found == stations_.end())
        return;
    found->second->UpdateView(currentSkin());
    found->second->showEnv(true);
    // While a game is being resumed the camera stays where it is, instead of gliding to each
    // station reported.
    if (!logic_.IsResumingGame())
        FocusAtStation(id, GLIDE_TO_STATION_SECONDS);
}

void MapView::OnAnyCurrentSkin(EconomicEntity, SkinType) {
    // Stations not yet bought are passed over and keep their locked look; they pick up the current
    // skin when OnAnyStation opens them.
    for (const auto& [id, station] : stations_)
        if (logic_.IsStationBought(id))
            station->UpdateView(currentSkin());
}

// ---- Obstacles

void MapView::OnAnyObstacle(GameEntity entity, int hp, bool isActive) {
    const Point cell = entity.position().value;
    if (const auto found = obstacles_.find(cell); found != obstacles_.end()) {
        // An inactive obstacle is passed on as 0 hp, whatever it had left: 3 hp and inactive gives
        // UpdateData(0). Its handle is then dropped, but the view is not destroyed here, so it can
        // finish its effect. An obstacle that is inactive and has no view gets none.
        found->second->UpdateData(isActive ? hp : 0);
        if (!isActive || hp <= 0)
            obstacles_.erase(found);
    } else if (isActive) {
        auto& view = mapContent_.content.Add<ObstacleView>("Obstacle", ObstacleType::Forest);
        view.Init(cell, hp);
        view.SetPosition(MapUtils::CoordsToVector(cell));
        obstacles_[cell] = view;
    }
}

// ---- The super ship

void MapView::ActivateSuperShip() {
    // Stops a load still under way and removes a ship already flying, so there is at most one of
    // either.
    DeactivateSuperShip();
    superShipLoad_ = Routines::Start(*this, AsyncUtils::InstantiatePrefab<SuperShipView>(SuperShipView::ADDRESS, this));
}

void MapView::SetPrefab(const ViewTemplate& prefab) {
    DeactivateSuperShip();
    superShip_ = prefab.Instantiate<SuperShipView>(mapContent_.content);
    // The subscription comes before Init, so no arrival can be missed. Listeners of
    // OnSuperShipArrived are told first, while the ship is still held, and then it is removed.
    superShip_->OnArrived.Subscribe(*this, [this] {
        OnSuperShipArrived();
        DeactivateSuperShip();
    });
    superShip_->Init(cameraControl_.MapBounds());
}

void MapView::DeactivateSuperShip() {
    superShipLoad_.Stop();
    // Clearing the handle first makes a nested or repeated call harmless; without a ship only the
    // load is stopped.
    if (const Handle<SuperShipView> ship = std::exchange(superShip_, {})) {
        ship->Deinit();
        ship->Destroy();
    }
}

// ---- Markers

Handle<BuildingMarker> MapView::CreateItem(const MarkerRef& info) {
    auto& marker = mapContent_.content.Add<BuildingMarker>("Marker");
    marker.Init(info->spriteRef);
    marker.UpdateInfo(info);
    return marker;
}

void MapView::DeleteItem(Handle<BuildingMarker> item) {
    item->Deinit();
    item->Destroy();
}

// CachedList asks this to match markers with new data, and equality of the whole reference decides
// it. Since UpdateItem does nothing, a marker's content is set in CreateItem.
bool MapView::IsCreatedFrom(Handle<BuildingMarker> item, const MarkerRef& info) const { return item->info() == info; }

} // namespace corvanta
