// The view of an energy plant, an office or a ship. It owns one craft, which flies to the asteroid and back for as
// long as the building works. A ship also has a conveyor to each converter beside it, which runs between trips, and
// shows its fuel while its station has no refiller.
#pragma once

#include "map/views/building_view.h"
#include "map/views/conveyor_view.h"
#include "ui/lists/cached_list.h"

namespace corvanta {

class Animator;
class FlyingObjectView;
class ShipBar;

class ShipBuildingView : public BuildingView,
                         public ICachedList<Handle<ConveyorView>, GameEntity>,
                         public IGameTimerStoppedListener,
                         public IShipListener {
public:
    // Set by the template. All but the craft may be absent.
    std::function<std::unique_ptr<FlyingObjectView>()> shipViewPrefab;
    ShipBar* fuelBar = nullptr;
    Animator* animator = nullptr;    ///< Hears "Start" as a trip begins and "End" as the craft comes down.
    Animator* idleMotions = nullptr; ///< Hears whether the building has "Stopped".
    int waitingTime = 7;             ///< Seconds between two trips.

    void Init(IMapLogicInfo& logic, Contexts& contexts, const BuildingData& data, GameEntity entity) override;
    void ModelChanged() override;
    void UpdateRefiller(bool hasRefiller) override;
    bool TryToStartAnimation() override;
    void AnimateDestroy(std::function<void()> callback) override;
    void DeinitFirstPass() override;
    void DeinitSecondPass() override;
    void xpostResume() override { UpdateConveyers(); }
    void Listen(bool on) override;

    Handle<ConveyorView> CreateItem(const GameEntity& converter) override;
    void UpdateItem(Handle<ConveyorView>, const GameEntity&) override {}
    void DeleteItem(Handle<ConveyorView> piece) override;
    bool IsCreatedFrom(Handle<ConveyorView> piece, const GameEntity& converter) const override;

    void OnTimerStopped(GameEntity, TimerType) override {}
    void OnShip(GameEntity entity, EngNotation production, int convertersCount) override;

private:
    void Update() override;
    void UpdateConveyers();
    bool isWorking() const { return entity_.hasActive() && entity_.active().value; }

    Routine AnimateRoutine(Vec2 target);
    Routine WaitBetweenTrips();

    FlyingObjectView* shipView_ = nullptr;
    CachedAggregatedList<Handle<ConveyorView>, GameEntity> conveyers_{*this};
    std::vector<GameEntity> oreConverters_;
    RoutineHandle animateRoutine_;
    bool hasRefiller_ = false;
    bool deinited_ = false;
    bool isListening_ = false;
};

} // namespace corvanta
