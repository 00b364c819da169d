#include "map/map_state.h"
#include "map/world/map_view.h"
#include "simulation/map_logic.h"
#include "ui/dialogs/economy_warning_state.h"

namespace corvanta {
namespace {

bool IsClosedByTap() {
    return States::IsCurrent<EconomyWarningState>(); // TODO: the panels and popups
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
        if (!building || building.active().value)
            return;
    }
    if (!isCurrent())
        return;
    window().FocusAtObstacle(pos, [this, building] {
        if (!isCurrent() || !building)
            return;
        // TODO: info
    });
}

void MapState::ClickGround(Point pos) {
    const int stationId = window().mapView().GetStationIdAtPosition(pos);
    if (stationId == MapView::NO_STATION)
        return;

    if (!Logic().IsStationBought(stationId)) {
        // TODO: station
    } else if (Logic().GetObstacle(pos, true)) {
        window().FocusAtObstacle(pos, [this] {
            if (!isCurrent())
                return;
            // TODO: obstacle
        });
    } else {
        // TODO: build
    }
}

} // namespace corvanta
