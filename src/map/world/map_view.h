// Mirrors one session into the world: a view for each station, obstacle and building, the super ship while it flies,
// and the markers of the marker modes. It only listens, and changes nothing in the game.
#pragma once

#include "base/event.h"
#include "entities/contexts.h"
#include "map/world/building_marker.h"
#include "services/assets/async_utils.h"
#include "ui/lists/cached_list.h"

#include <map>
#include <unordered_map>

namespace corvanta {

class BuildingViewProxy;
class EngineersBuildingViewProxy;
class IMapLogicInfo;
class MapContent;
class MapStationView;
class ObstacleView;
class StrategicCameraControl;
class SuperShipView;
enum class BuildingState;
struct LevelData;
struct SkinData;
struct StaticDatabase;

class MapView final : public Owner,
                      public CachedList<Handle<BuildingMarker>, MarkerRef>,
                      public ViewProxy<SuperShipView>,
                      public IAnyStationListener,
                      public IAnyObstacleListener,
                      public IAnyBuildingListener,
                      public IAnyBuildingRemovedListener,
                      public IAnyBuildingRemovedInfoListener,
                      public IAnyBuildingProtoListener,
                      public IAnyRefillEventListener,
                      public IAnyEngineerSentEventListener,
                      public IAnyCurrentSkinListener,
                      public IAnyOfficesStatsListener,
                      public IAnyEnergyListener {
public:
    static constexpr int NO_STATION = -1;

    Event<> OnSuperShipArrived;

    /// All of them must last until Deinit. A station without a template or a decoration is logged and left out.
    MapView(IMapLogicInfo& logic, const LevelData& mapData, Contexts& contexts, MapContent& mapContent,
            const StaticDatabase& db, StrategicCameraControl& cameraControl);

    void Deinit() override;

    int GetStationIdAtPosition(Point pos) const;

    /// A cell's centre near the middle of the station, in the world.
    Vec2 GetStationPosition(int id) const;

    void ActivateSuperShip();
    void DeactivateSuperShip();

    void UpdateCurrentBuildingMarkers(const std::vector<MarkerRef>& points) { UpdateData(points); }

    /// Brings the buildings up to date after time away has been replayed.
    void postResume();

    /// From the one to the other the buildings' views do not hear their entities, also those made meanwhile, and no
    /// astronaut sets out. A replay of time away changes them millions of times, which no frame would ever show;
    /// postResume makes up for them. This is the only way in which the views sit out a replay.
    void BeginReplay();
    void EndReplay();

    void SetPrefab(const ViewTemplate& prefab) override;

    void OnAnyStation(GameEntity entity, int id, bool isPaid) override;
    void OnAnyCurrentSkin(EconomicEntity entity, SkinType value) override;
    void OnAnyObstacle(GameEntity entity, int hp, bool isActive) override;

    // In map_view_buildings.cpp.
    void OnAnyBuilding(GameEntity entity, const std::string& id, BuildingType type) override;
    void OnAnyBuildingRemoved(GameEntity entity) override;
    void OnAnyBuildingRemovedInfo(GameEntity entity, const std::string& id, int stationId, GameEntity e) override;
    void OnAnyBuildingProto(GameEntity entity, const std::string& id, bool isUnlocked, int lifetimeSeconds,
                            int visualUpgradeLevel, EngNotation production) override;
    void OnAnyRefillEvent(GameEntity entity, GameEntity target) override;
    void OnAnyEngineerSentEvent(GameEntity entity, GameEntity obstacle, bool forward) override;
    void OnAnyOfficesStats(EconomicEntity entity, EngNotation rate) override;
    void OnAnyEnergy(EconomicEntity entity, EngNotation value, bool overflow) override;

private:
    /// Kept beside the proxy, because the entity is gone by the time its removal is reported.
    struct Building {
        GameEntity entity;
        const BuildingData* data;
        int stationId;
        Handle<BuildingViewProxy> proxy;
    };

    Handle<BuildingMarker> CreateItem(const MarkerRef& info) override;
    void UpdateItem(Handle<BuildingMarker>, const MarkerRef&) override {}
    void DeleteItem(Handle<BuildingMarker> item) override;
    bool IsCreatedFrom(Handle<BuildingMarker> item, const MarkerRef& info) const override;

    void CreateStation(int id, const LevelData& level);
    void FocusAtStation(int id, float time);
    void Listen();
    const SkinData& currentSkin() const;

    const Building* FindRefiller(int stationId) const;
    void UpdateRefillers(int stationId, bool hasRefiller);
    void SetStateOfAll(BuildingType type, BuildingState state);

    IMapLogicInfo& logic_;
    Contexts& contexts_;
    MapContent& mapContent_;
    const StaticDatabase& db_;
    StrategicCameraControl& cameraControl_;

    std::map<int, Handle<MapStationView>> stations_;
    std::unordered_map<Point, Handle<ObstacleView>> obstacles_;
    std::vector<Building> buildings_;
    Handle<EngineersBuildingViewProxy> engineers_;
    Handle<SuperShipView> superShip_;
    RoutineHandle superShipLoad_;
    ScopedEntity<GameEntity> gameListener_;
    ScopedEntity<EconomicEntity> economicListener_;
    bool isReplaying_ = false;
};

} // namespace corvanta
