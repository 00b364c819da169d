// The fixture of the tests that play on the map. The first station of the first level, from cell (15, 16) upward:
//
//     22  . . # # # # # .        # is free ground, o an obstacle
//     21  . # # # # # # .
//     20  o # # # # # # #
//     19  # # # # # # # #
//     18  # # # # # # # o
//     17  . o # # # o o .
//     16  . . o o o . . .
#pragma once

#include "base/build_info.h"
#include "base/json_reader.h"
#include "game/game_test.h"
#include "map/map_state.h"
#include "map/world/map_world.h"

namespace corvanta {

using namespace testing;
using namespace std::chrono_literals;

class MapTest : public GameTest {
protected:
    /// Enters the map and lets the camera settle.
    void Play(const PlayerSave& save = Veteran()) {
        EnterMap(save);
        Wait(1.6, 0.2);
    }

    /// Plants and ships have a lifetime, and are given two minutes of it unless told otherwise.
    static PlayerSave With(PlayerSave save, const std::string& building, const std::vector<Point>& cells,
                           int ticksLeft = 240) {
        const bool hasLifetime = building.starts_with("Energy") || building.starts_with("Ship");
        BuildingPackSave& pack = save.map.buildings.emplace_back(BuildingPackSave{building});
        for (const Point cell : cells)
            pack.l.push_back({cell, hasLifetime ? ticksLeft : -1});
        return save;
    }

    /// The place of a shipped tutorial stage, which is what a save records of the tutorial.
    static int StageNamed(std::string_view description) {
        const std::vector<JsonReader> stages =
            JsonReader::ParseFile(BuildInfo::assetFolder() / "Data/Tutorial.json")["array"].elements();
        for (std::size_t stage = 0; stage < stages.size(); ++stage)
            if (stages[stage]["description"].As<std::string>() == description)
                return static_cast<int>(stage);
        throw std::out_of_range("No tutorial stage is called " + std::string(description));
    }

    static MapWorld& world() { return MapWindow::Instance().world(); }
    static StrategicCameraControl& camera() { return world().cameraControl; }

    /// Those that are to be seen on the map.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        world().ForEach<T>([&](T& object) {
            if (object.isEnabled())
                found.push_back(&object);
        });
        return found;
    }

    std::string BuildingAt(Point cell) const {
        const GameEntity building = logic().GetBuildingAt(cell);
        return building ? building.building().id : "";
    }
};

} // namespace corvanta
