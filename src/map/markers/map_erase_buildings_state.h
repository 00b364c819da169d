// The marker mode in which each marker covers one whole building that is to be demolished.
#pragma once

#include "map/markers/map_draw_state.h"

namespace corvanta {

class MapEraseBuildingsState;
class MapEraseBuildingsUI final : public ScreenUI<MapEraseBuildingsState, MapEraseBuildingsWindow> {};

class MapEraseBuildingsState final : public MapDrawState<MapEraseBuildingsUI> {
public:
    using MapDrawState::MapDrawState;

    bool CanAddMarker(Point point) override;
    void OnApproveBuildClick() override;
    void OnCancelBuildClick() override;

private:
    void AddMarker(Point point) override;
    void RemoveMarker(Point anchor) override;
    void HintAtBuilding(Text building, std::optional<Point> place) override;
};

} // namespace corvanta
