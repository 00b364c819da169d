/*
 * Decides what a tap on a map cell does, trying the choices in a fixed order: close what is open,
 * act on a building, act on the ground. Popups about a cell open only after the camera has glided
 * to it, so their callbacks look at the world again before pushing a state.
 */
#include "engine/input/input.h"
#include "map/map_state.h"
#include "map/world/map_view.h"
#include "simulation/map_logic.h"
#include "ui/dialogs/economy_warning_state.h"
#include "ui/panels/bus_building_state.h"
#include "ui/panels/bus_research_state.h"
#include "ui/panels/bus_upgrade_state.h"
#include "ui/popups/building_info_state.h"
#include "ui/popups/obstacles_popup_state.h"
#include "ui/shops/buy_station_state.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {
namespace {

// While one of these is current, a tap on the map only closes it and does not reach the cell
// beneath.
bool IsClosedByTap() {
    return States::IsCurrent<EconomyWarningState>() || States::IsCurrent<BuildingInfoState>() ||
           States::IsCurrent<ObstaclesPopupState>() || States::IsCurrent<BusBuildingState>() ||
           States::IsCurrent<BusUpgradeState>() || States::IsCurrent<BusResearchState>();
}

} // namespace

void MapState::Click(Point pos) {
    if (IsClosedByTap())
        fsm.Pop();
    else if (const GameEntity building = Logic().GetBuildingAt(pos))
        ClickBuilding(building, pos);
    else if (isCurrent())
        ClickGround(pos);
}

void MapState::ClickBuilding(GameEntity building, Point pos) {
    if (!building.active().value) {
        Logic().PlayerRefill(pos);
        // The refill may have removed the entity or made it active, so the handle is tested again.
        // If the building is still inactive, the tap goes on to open its info.
        if (!building || building.active().value) {
            // The tap has done its one act: the second half of a double click must not open the building it woke.
            Input::HoldTheSecondClick();
            return;
        }
    }
    if (!isCurrent())
        return;
    window().FocusAtObstacle(pos, [this, building] {
        // During the glide another state may have opened or the building may have gone.
        if (!isCurrent() || !building)
            return;
        States::State<BuildingInfoState>()->entity = building;
        fsm.Push<BuildingInfoState>();
    });
}

void MapState::ClickGround(Point pos) {
    const int stationId = window().mapView().GetStationIdAtPosition(pos);
    if (stationId == MapView::NO_STATION)
        return;

    // An unbought station offers itself for sale whatever lies on the cell; obstacles count only
    // on bought ground.
    if (!Logic().IsStationBought(stationId)) {
        States::State<BuyStationState>()->stationId = stationId;
        fsm.Push<BuyStationState>();
    } else if (Logic().GetObstacle(pos, true)) {
        window().FocusAtObstacle(pos, [this, pos] {
            if (!isCurrent() || !Logic().GetObstacle(pos, true))
                return;
            States::State<ObstaclesPopupState>()->position = pos;
            fsm.Push<ObstaclesPopupState>();
        });
    } else {
        BusBuildingState& tab = *States::State<BusBuildingState>();
        // The cell is set before the panel opens, so that the panel starts out with it.
        tab.selectedCell = pos;
        BusState::Open(tab);
    }
}

} // namespace corvanta
