/*
 * Turns tool strokes into markers and points the tutorial's arrows. Each marker is held twice:
 * once in currentBuildingMarkers_, and once for each cell it covers in lockedCells_, where every
 * entry carries the marker's anchor as its pivot. LayMarker and RemoveMarker change both lists
 * together, and Draw and Erase then hand the result to the map view. Begin has to run first,
 * because it sets the map size and the window that the other methods use.
 */
#include "map/markers/map_draw_state.h"

#include "base/log.h"
#include "data/settings.h"
#include "data/utils.h"
#include "map/map_state.h"
#include "map/world/map_view.h"
#include "map/world/map_world.h"
#include "simulation/map_logic.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/hud/shared_ui.h"

namespace corvanta {
namespace {

SceneObject& FieldArrow() { return MapWindow::Instance().world().fieldTutorialArrow; }

} // namespace

void MarkerMode::Begin(MapDrawWindow& window) {
    Log::Info("MapDrawState OnEnter");
    const LevelData& map = States::State<MapState>()->map();
    mapSize_ = {map.width, map.height};
    window_ = window;
    window.Bind(*this, camera());
    // A virtual call, so a derived mode's own refresh also starts from the empty list.
    UpdateCurrentBuildingMarkers();
    // The hint methods reach through window_, so it is set before the tutorial gets hold of this
    // mode.
    tutorial_.Init(*this);
}

void MarkerMode::End() {
    tutorial_.Deinit();
    Log::Info("MapDrawState OnExit");
    // The lists are emptied directly and not through RemoveMarker, so neither its overrides nor
    // CheckTutorial run for each marker.
    currentBuildingMarkers_.clear();
    lockedCells_.clear();
    // The qualified name bypasses any override: only the map view is told that the markers are
    // gone.
    MarkerMode::UpdateCurrentBuildingMarkers();
}

StrategicCameraControl& MarkerMode::camera() { return MapWindow::Instance().world().cameraControl; }

// ---- Markers

void MarkerMode::Draw(int currentToolSize, Point point) {
    const int before = markerCount();
    // The lock is tested again for each cell, since a marker laid earlier in this loop may already
    // cover the next one.
    for (const Point cell : CellsUnderTool(currentToolSize, point))
        if (!IsCellLocked(cell) && CanAddMarker(cell))
            AddMarker(cell);
    if (markerCount() != before)
        UpdateCurrentBuildingMarkers();
}

void MarkerMode::Erase(int currentToolSize, Point point) {
    const int before = markerCount();
    // One hit removes the whole marker, so its other cells under the tool find nothing afterwards.
    // The pivot is passed by value, as RemoveMarker erases the very entry that found points to.
    for (const Point cell : CellsUnderTool(currentToolSize, point))
        if (const auto found = std::ranges::find(lockedCells_, cell, &LinkedPoint::value); found != lockedCells_.end())
            RemoveMarker(found->pivot);
    if (markerCount() != before)
        UpdateCurrentBuildingMarkers();
}

bool MarkerMode::IsCellLocked(Point pos) const {
    return std::ranges::find(lockedCells_, pos, &LinkedPoint::value) != lockedCells_.end();
}

void MarkerMode::LayMarker(Point anchor, Point size) {
    currentBuildingMarkers_.push_back(
        std::make_shared<BuildingMarkerInfo>(BuildingMarkerInfo{anchor, window_->MarkerSprite(size.x)}));
    // Both corners are inclusive, hence the minus one: anchor (3, 4) with size (2, 2) locks (3,
    // 4), (3, 5), (4, 4) and (4, 5).
    for (const Point cell : CellsBetween(anchor, anchor + size - Point(1, 1)))
        lockedCells_.emplace_back(anchor, cell);
    tutorial_.CheckTutorial();
}

void MarkerMode::RemoveMarker(Point anchor) {
    std::erase_if(currentBuildingMarkers_, [=](const MarkerRef& marker) { return marker->pos == anchor; });
    std::erase_if(lockedCells_, [=](const LinkedPoint& cell) { return cell.pivot == anchor; });
    tutorial_.CheckTutorial();
}

void MarkerMode::UpdateCurrentBuildingMarkers() {
    MapWindow::Instance().mapView().UpdateCurrentBuildingMarkers(currentBuildingMarkers_);
}

std::vector<Point> MarkerMode::anchors() const {
    std::vector<Point> cells;
    for (const MarkerRef& marker : currentBuildingMarkers_)
        cells.push_back(marker->pos);
    return cells;
}

std::vector<Point> MarkerMode::CellsBetween(Point min, Point max) {
    std::vector<Point> cells;
    for (int x = min.x; x <= max.x; ++x)
        for (int y = min.y; y <= max.y; ++y)
            cells.emplace_back(x, y);
    return cells;
}

// Clamping the corners trims the square at the map's edge. Size 2 at (0, 5) reaches from (-1, 4)
// to (1, 6), which leaves the six cells from (0, 4) to (1, 6) on a large map.
std::vector<Point> MarkerMode::CellsUnderTool(int size, Point point) const {
    const Point reach(size - 1, size - 1);
    const Point last = mapSize_ - Point(1, 1);
    return CellsBetween(Utils::ClampPos(point - reach, Point::zero, last),
                        Utils::ClampPos(point + reach, Point::zero, last));
}

// ---- Hints

void MarkerMode::SetTutorialResearch(Text, Text, Text, Text, bool show) {
    SharedUI::Instance().SetTutorialResearch(show);
}

void MarkerMode::SetTutorialUpgrade(Text, Text, Text, Text, bool show) {
    SharedUI::Instance().SetTutorialUpgrade(show);
}

void MarkerMode::SetTutorialSellEnergy(Text, Text, Text, bool show) {
    SharedTopUI::Instance().SetTutorialSellEnergy(show);
}

void MarkerMode::SetTutorialBuild(Text, Text, Text, Text building, bool show) {
    // All three arrows go out first, so a repeated call can't leave the previous hint standing
    // beside the new one.
    window_->tutorialArrow.SetActive(false);
    FieldArrow().SetActive(false);
    SharedUI::Instance().tutorialArrow().SetActive(false);
    if (!show)
        return;
    Point place;
    const bool fits = GameStateBase::Logic().FindPlaceForBuilding(camera().GetCameraPosition(), building, place, true);
    HintAtBuilding(building, fits ? std::optional(place) : std::nullopt);
}

void MarkerMode::PointAtCell(Point cell) {
    FieldArrow().SetWorldPosition(MapUtils::CoordsToVector(cell));
    FieldArrow().SetActive(true);
    States::State<MapState>()->GlideToHint(MapUtils::CoordsToVector(cell));
}

} // namespace corvanta
