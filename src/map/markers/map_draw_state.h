// What the two marker modes share. In either, the player marks places on the map and then sends them to the
// simulation as one command, or cancels. Markers never overlap, and leaving the mode in any way removes them.
#pragma once

#include "map/markers/map_draw_window.h"
#include "map/world/building_marker.h"
#include "tutorial/tutorial_state.h"
#include "ui/states/game_state.h"

namespace corvanta {

/// The part of MapDrawState that does not depend on the mode's UI.
class MarkerMode : public IMapDrawState, public ITutorialState {
public:
    void Draw(int currentToolSize, Point point) override;
    void Erase(int currentToolSize, Point point) override;
    bool IsCellLocked(Point pos) const override;

    // A step that has nothing to do with marking points at the way out.
    void SetTutorialResearch(Text, Text, Text, Text, bool show) override;
    void SetTutorialUpgrade(Text, Text, Text, Text, bool show) override;
    void SetTutorialSellEnergy(Text, Text, Text, bool show) override;
    void SetTutorialWindow(Text, Text, Text, Text, bool show) override { PointAtCancel(show); }
    void SetTutorialSendEngineer(Text, Text, Text, bool show) override { PointAtCancel(show); }
    void SetTutorialDestroyObstacle(Text, Text, Text, bool show) override { PointAtCancel(show); }
    void SetTutorialRefillShip(Text, Text, Text, bool show) override { PointAtCancel(show); }
    void SetTutorialBuyStation(Text, Text, Text, bool show) override { PointAtCancel(show); }
    void SetTutorialBuild(Text, Text, Text, Text building, bool show) final;

protected:
    ~MarkerMode() = default;

    void Begin(MapDrawWindow& window);
    void End();

    virtual void AddMarker(Point point) = 0;
    virtual void RemoveMarker(Point anchor);
    virtual void UpdateCurrentBuildingMarkers();

    /// Points at what brings the player closer to having the building; `place` is where it would fit now.
    virtual void HintAtBuilding(Text building, std::optional<Point> place) = 0;

    /// Covers a footprint of cells, from its lower left one.
    void LayMarker(Point anchor, Point size);

    /// In the order in which the markers were laid.
    std::vector<Point> anchors() const;
    int markerCount() const { return static_cast<int>(currentBuildingMarkers_.size()); }

    void PointAtApprove() { window_->tutorialArrow.PointAt(window_->buildButton); }
    /// Stands the field arrow on a cell and brings the cell into view, once a stage as the map's own hints do.
    static void PointAtCell(Point cell);
    static StrategicCameraControl& camera();
    static std::vector<Point> CellsBetween(Point min, Point max);

private:
    std::vector<Point> CellsUnderTool(int size, Point point) const;
    void PointAtCancel(bool show) { window_->tutorialArrow.Set(show, window_->cancelButton); }

    std::vector<MarkerRef> currentBuildingMarkers_;
    std::vector<LinkedPoint> lockedCells_;
    Point mapSize_;
    Handle<MapDrawWindow> window_;
    TutorialState tutorial_;
};

template <class T>
class MapDrawState : public MapDerivedState<T>, public MarkerMode {
public:
    using MapDerivedState<T>::MapDerivedState;

    void OnCancelBuildClick() override { this->Close(); }

    void Exit() override {
        End();
        MapDerivedState<T>::Exit();
    }

protected:
    void OnEntered() override {
        MapDerivedState<T>::OnEntered();
        Begin(this->window());
    }
};

} // namespace corvanta
