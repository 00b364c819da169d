// What stands on the map for one building entity. It is at its cell at once, loads the BuildingView of the building's
// visual level and replaces it when an upgrade calls for another, and shows the status icon. Ships and ore converters
// work out their own state; the map view sets that of offices and batteries.
#pragma once

#include "entities/game_context.h"
#include "map/views/effects/status_icons.h"
#include "services/assets/async_utils.h"

namespace corvanta {

class BuildingView;
class Contexts;
class IMapLogicInfo;

class BuildingViewProxy : public SceneObject,
                          public ViewProxy<BuildingView>,
                          public IActiveListener,
                          public IShipListener,
                          public IOreConverterListener {
public:
    void Init(IMapLogicInfo& logic, Contexts& contexts, const BuildingData& data, GameEntity entity);

    /// Destroys it: when `animated`, only after the demolition has played.
    virtual void Deinit(bool animated);

    GameEntity entity() const { return entity_; }
    const BuildingData& data() const { return *data_; }

    /// Null until the first template has loaded.
    BuildingView* view() const { return view_; }

    BuildingState state() const { return state_; }
    void setState(BuildingState state);

    void UpdateRefiller(bool hasRefiller);
    void BuildingProtoUpdated(int level);

    /// Has a refiller send an astronaut to the target.
    void TryToRequestRefill(const Handle<SceneObject>& target);

    /// Catches up with what was skipped while the time away was replayed.
    void postResume();

    /// Whether it and its view hear the changes of their entity. A replay of time away makes millions of them, which
    /// the views would only skip, and hearing them would cost more than the replay itself.
    void Listen(bool on);

    void SetPrefab(const ViewTemplate& prefab) override;
    void OnActive(GameEntity entity, bool value) override;
    void OnShip(GameEntity, EngNotation, int) override { UpdateShipState(); }
    void OnOreConverter(GameEntity, EngNotation, EngNotation, EngNotation) override { UpdateOreConverterState(); }

protected:
    virtual void ModelChanged();

private:
    void LoadView();
    void UpdateShipState();
    void UpdateOreConverterState();
    void DeinitInternal();

    IMapLogicInfo* logic_ = nullptr;
    Contexts* contexts_ = nullptr;
    const BuildingData* data_ = nullptr;
    GameEntity entity_;

    BuildingView* view_ = nullptr;
    AssetReference viewPrefabAsset_; ///< Of the view that is shown, or is being loaded.
    RoutineHandle loadPrefabRoutine_;
    int visualUpgradeLevel_ = 0;
    bool hasRefiller_ = false;
    bool isListening_ = false;

    BuildingState state_ = BuildingState::Ok;
    std::map<BuildingState, SceneObject*> icons_; ///< Each is made when it is first needed.
    std::vector<GameEntity> buffer_;
};

/// The engineers' base. It keeps the trips that are asked for before its view is there.
class EngineersBuildingViewProxy : public BuildingViewProxy {
public:
    void TryToSendEngineer(GameEntity target, const Handle<SceneObject>& pos);
    void TryToRecallEngineer(GameEntity target);

    void Deinit(bool animated) override;

protected:
    void ModelChanged() override;

private:
    struct Trip {
        GameEntity obstacle;
        Handle<SceneObject> place;
    };

    std::vector<Trip> sentEngineers_;
};

/// The state of something that is supplied with `rate` times what it can use.
BuildingState StateOfSupply(EngNotation rate);

} // namespace corvanta
