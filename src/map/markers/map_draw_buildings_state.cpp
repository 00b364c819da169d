/*
 * Lets the player plan several buildings of one kind and pay for them together. CanAddMarker
 * judges a cell, AddMarker lays a marker as large as the building, and the price follows from the
 * number of markers. It is shown again when the markers change and when the player's money does.
 * Approving hands all the anchors to the logic in one call and closes the mode.
 */
#include "map/markers/map_draw_buildings_state.h"

#include "base/log.h"
#include "services/localization/localization.h"
#include "services/sound_manager.h"
#include "simulation/map_logic.h"
#include "ui/hud/shared_ui.h"

namespace corvanta {

void MapDrawBuildingsState::OnEntered() {
    MapDrawState::OnEntered();
    listener_ = Logic().CreateEconomicListener();
    listener_.AddAnyMoneyListener(this);
}

void MapDrawBuildingsState::Exit() {
    // Reset before the base exits, so that no money event updates the price while the mode is
    // closing.
    listener_.Reset();
    MapDrawState::Exit();
}

bool MapDrawBuildingsState::CanAddMarker(Point point) {
    // Tested first because it is the one refusal here that tells the player why; the others just
    // return false.
    if (WouldBeSecondOfItsKind(point)) {
        window().ShowRefusal(Localization::LocalizeAndReplace("Build.SingleBuilding", "{}",
                                                              Localization::GetBuildingName(currentBuilding->name)));
        return false;
    }
    // The far corner is itself part of the footprint, hence the minus one. A 2 by 3 building at
    // (4, 5) reaches to (5, 7), and a single locked cell among these refuses the marker.
    const std::vector<Point> footprint = CellsBetween(point, point + currentBuilding->size - Point(1, 1));
    if (!Logic().IsValidPositionForBuilding(point, *currentBuilding) ||
        std::ranges::any_of(footprint, [this](Point cell) { return IsCellLocked(cell); }))
        return false;
    window().ShowHelp();
    return true;
}

// A station has one refiller, and the player one engineers' base.
bool MapDrawBuildingsState::WouldBeSecondOfItsKind(Point point) const {
    switch (currentBuilding->type) {
    case BuildingType::Refiller:
        // A marker counts like a finished building, so once one is laid a second is refused, at
        // another station too.
        return markerCount() > 0 || Logic().PlayerHasRefillerAt(Logic().GetStationIdAtPosition(point));
    case BuildingType::Engineers: return markerCount() > 0 || Logic().HasEngineers();
    default: return false;
    }
}

void MapDrawBuildingsState::AddMarker(Point point) {
    SoundManager::Instance().buildingMarkerPlaced.Play();
    LayMarker(point, currentBuilding->size);
}

void MapDrawBuildingsState::RemoveMarker(Point anchor) {
    SoundManager::Instance().buildingMarkerRemoved.Play();
    MapDrawState::RemoveMarker(anchor);
}

void MapDrawBuildingsState::UpdateCurrentBuildingMarkers() {
    MapDrawState::UpdateCurrentBuildingMarkers();
    ShowPrice();
}

// The cost of one building times the markers: at 50 each, three markers come to 150.
EngNotation MapDrawBuildingsState::price() const { return Logic().GetBuildingCost(*currentBuilding) * markerCount(); }

void MapDrawBuildingsState::ShowPrice() { window().UpdateMoney(price(), Logic().GetPlayerMoney() >= price()); }

void MapDrawBuildingsState::OnApproveBuildClick() {
    if (markerCount() == 0)
        return Log::Info("empty markers list for building");
    // Money is tested again at the press, against the whole sum. If it falls short, nothing is
    // built and the markers stay for the player to change.
    if (Logic().GetPlayerMoney() < price())
        return SoundManager::Instance().notEnoughResources.Play();
    SoundManager::Instance().buildingPlaced.Play();
    Logic().PlayerBuild(*currentBuilding, anchors());
    Close();
}

void MapDrawBuildingsState::OnCancelBuildClick() {
    MapDrawState::OnCancelBuildClick();
    SoundManager::Instance().buildingCancelled.Play();
}

void MapDrawBuildingsState::HintAtBuilding(Text building, std::optional<Point> place) {
    // The tests follow the player's progress: make room, choose the right building, lay a marker,
    // approve. Only the last branch reads `place`, which the first has shown to be set.
    if (!place) {
        SharedUI::Instance().SetTutorialErase(true);
    } else if (building != currentBuilding->name) {
        SharedUI::Instance().SetTutorialBuild(true);
    } else if (markerCount() > 0) {
        PointAtApprove();
    } else {
        PointAtCell(*place);
    }
}

} // namespace corvanta
