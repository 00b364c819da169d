// The fixture of the tests that watch ads and pay in the store.
#pragma once

#include "engine/widgets/button.h"
#include "game/map/map_test.h"
#include "map/world/map_view.h"

namespace corvanta {

class ShopTest : public MapTest {
protected:
    /// Taps an ad button and watches to the end. Returns the placement.
    std::string Watch(std::string_view button) {
        Tap(button);
        const std::string placement = platform.ads.showing.value().placement;
        platform.ads.Finish();
        Wait(0.2);
        return placement;
    }

    /// Taps a store button, pays, and waits for the tick that grants. Returns the product's id.
    std::string Buy(std::string_view button) {
        Tap(button);
        const std::string id = platform.store.Approve().id;
        Wait(1, 0.1);
        return id;
    }

    bool CanTap(std::string_view button) const { return Get<Button>(button).isInteractable(); }

    /// Brings a cell into view, taps it and waits for what opens.
    void Open(Point cell) {
        camera().FocusAt(cell, 0.1f, [] {});
        Wait(0.2);
        TapCell(cell);
        Wait(0.6);
    }

    static Point CellOfStation(int id) {
        const MapView& view = MapWindow::Instance().mapView();
        const LevelData& level = States::State<MapState>()->map();
        std::vector<Point> cells;
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x)
                if (view.GetStationIdAtPosition({x, y}) == id)
                    cells.push_back({x, y});
        return cells.at(cells.size() / 2);
    }
};

} // namespace corvanta
