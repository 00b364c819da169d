// The marker mode in which each marker is one planned building of the chosen kind. It shows their total price, and
// builds all of them or none.
#pragma once

#include "entities/economic_context.h"
#include "map/markers/map_draw_state.h"

namespace corvanta {

class MapDrawBuildingsState;
class MapDrawBuildingsUI final : public ScreenUI<MapDrawBuildingsState, MapDrawBuildingsWindow> {};

class MapDrawBuildingsState final : public MapDrawState<MapDrawBuildingsUI>, public IAnyMoneyListener {
public:
    using MapDrawState::MapDrawState;

    /// Set it before the push.
    const BuildingData* currentBuilding = nullptr;

    void Exit() override;

    bool CanAddMarker(Point point) override;
    void OnApproveBuildClick() override;
    void OnCancelBuildClick() override;
    void OnAnyMoney(EconomicEntity, EngNotation, EngNotation) override { ShowPrice(); }

private:
    void OnEntered() override;
    void AddMarker(Point point) override;
    void RemoveMarker(Point anchor) override;
    void UpdateCurrentBuildingMarkers() override;
    void HintAtBuilding(Text building, std::optional<Point> place) override;

    bool WouldBeSecondOfItsKind(Point point) const;
    EngNotation price() const;
    void ShowPrice();

    ScopedEntity<EconomicEntity> listener_;
};

} // namespace corvanta
