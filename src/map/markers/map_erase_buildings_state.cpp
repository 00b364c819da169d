/*
 * Implements marking buildings for demolition. A tap on a building lays a marker over its full
 * footprint, and approving sends the anchors of all markers to the simulation in one call.
 */
#include "map/markers/map_erase_buildings_state.h"

#include "services/sound_manager.h"
#include "simulation/map_logic.h"
#include "ui/hud/shared_ui.h"

namespace corvanta {

bool MapEraseBuildingsState::CanAddMarker(Point point) { return Logic().IsValidPositionForDemolish(point); }

void MapEraseBuildingsState::AddMarker(Point point) {
    // The tapped cell may be any cell of the building, so the marker is anchored at the building's
    // own position.
    const GameEntity building = Logic().GetBuildingAt(point);
    SoundManager::Instance().eraseMarkerPlaced.Play();
    LayMarker(building.position().value, States::Instance().db()->buildings.FindById(building.building().id)->size);
}

void MapEraseBuildingsState::RemoveMarker(Point anchor) {
    SoundManager::Instance().eraseMarkerRemoved.Play();
    MapDrawState::RemoveMarker(anchor);
}

void MapEraseBuildingsState::OnApproveBuildClick() {
    SoundManager::Instance().erasePlaced.Play();
    // The anchors are read before Close, because leaving the mode empties the marker list.
    Logic().PlayerErase(anchors());
    Close();
}

void MapEraseBuildingsState::OnCancelBuildClick() {
    MapDrawState::OnCancelBuildClick();
    SoundManager::Instance().eraseCancelled.Play();
}

void MapEraseBuildingsState::HintAtBuilding(Text building, std::optional<Point> place) {
    if (place)
        return SharedUI::Instance().SetTutorialBuild(true);

    // With no room for the building, the hint leads to the first obstructing cell still unmarked,
    // then to the approve button once all are marked. An empty list gives no hint.
    const std::vector<Point> inTheWay =
        Logic().FindPlacesToEraseForBuilding(camera().GetCameraPosition(), building, true);
    const auto unmarked = std::ranges::find_if(inTheWay, [this](Point cell) { return !IsCellLocked(cell); });
    if (unmarked != inTheWay.end())
        PointAtCell(*unmarked);
    else if (!inTheWay.empty())
        PointAtApprove();
}

} // namespace corvanta
