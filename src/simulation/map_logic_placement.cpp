// MapLogic's answers about cells: what stands where, where a building fits, and what lies nearest.
#include "data/design/static_database.h"
#include "data/settings.h"
#include "simulation/map_logic.h"
#include "simulation/world/lookups.h"

#include <algorithm>

namespace corvanta {
namespace {

// Rings are counted from 0, so 15 of them reach 14 cells from the centre each way, a square of 29
// by 29 cells.
constexpr int BUILDING_SEARCH_RINGS = 15;

/// The first cell that passes the test, in square rings around the centre and then row by row over the level.
std::optional<Point> FindNearest(Point center, int rings, const LevelData& level,
                                 const std::function<bool(Point)>& test) {
    // Each ring is the edge of a square, so a diagonal cell counts as no farther than a straight
    // neighbour. In ring 1 the cell at (-1, 1) is tried before the one at (1, 0). Rings are not
    // clipped to the level, so the test must cope with cells outside it.
    for (int r = 0; r < rings; ++r) {
        for (int x = -r; x <= r; ++x)
            for (const int y : {r, -r})
                if (const Point cell = center + Point(x, y); test(cell))
                    return cell;
        // The rows above have already covered the corners, so the columns stop one short of them:
        // ring 1 adds just y = 0, and ring 2 adds y = -1 to 1.
        for (int y = -r + 1; y < r; ++y)
            for (const int x : {r, -r})
                if (const Point cell = center + Point(x, y); test(cell))
                    return cell;
    }
    // Reached when no ring had a match. The order is by row from (0, 0), so the cell found here
    // need not be the closest one.
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x)
            if (test({x, y}))
                return Point(x, y);
    return std::nullopt;
}

bool Report(std::optional<Point> found, Point& place) {
    // Assigns the old value back when nothing was found, so the caller's place stays as it was.
    place = found.value_or(place);
    return found.has_value();
}

} // namespace

GameEntity MapLogic::GetBuildingAt(Point pos) const { return BuildingAt(game(), pos); }
int MapLogic::GetStationIdAtPosition(Point pos) const { return StationIdAt(game(), pos); }

GameEntity MapLogic::GetObstacle(Point position, bool onlyActive) const {
    return onlyActive ? ActiveObstacleAt(game(), position) : ObstacleAt(game(), position);
}

bool MapLogic::CanBuildAtPosition(Point pos, BuildingEraseMode eraseMode) const {
    // Comes before the erase mode is looked at: clearing buildings cannot make up for ground that
    // is not open.
    if (!IsOpenGround(game(), pos))
        return false;
    const GameEntity building = GetBuildingAt(pos);
    switch (eraseMode) {
    case BuildingEraseMode::None: return !building;
    // The empty cell is tested first because the building component can be read only from an
    // entity that is there.
    case BuildingEraseMode::Soft: return !building || building.building().type == BuildingType::Energy;
    // Hard accepts any building, so open ground is enough.
    default: return true;
    }
}

bool MapLogic::IsValidPositionForBuilding(Point pos, const BuildingData& data, BuildingEraseMode eraseMode,
                                          bool shouldAttach) const {
    // Every cell the building would cover has to pass, not just pos, from which the area is laid
    // out.
    if (!AllCellsOf(pos, data.size, [&](Point cell) { return CanBuildAtPosition(cell, eraseMode); }))
        return false;
    if (!shouldAttach || data.type != BuildingType::OreConverter)
        return true;
    // One cell next to each side, in line with pos. The steps to the right and up are scaled by
    // the size to get past the building: for a width of 2 at x = 5, the cells tried are x = 4 and
    // x = 7.
    const std::array sides{Point::left, Point::right * data.size.x, Point::down, Point::up * data.size.y};
    // One open side is enough. Buildings are not looked up here, so a side that is already built
    // on can still count.
    return std::ranges::any_of(sides, [&](Point side) { return IsOpenGround(game(), pos + side); });
}

std::optional<Point> MapLogic::FindNearestCellForBuilding(const BuildingData& data, Point pos,
                                                          BuildingEraseMode eraseMode, bool shouldAttach) const {
    const auto touchesConverter = [&](Point cell) {
        return std::ranges::any_of(Point::directions, [&](Point side) {
            const GameEntity building = GetBuildingAt(cell + side);
            return building && building.building().type == BuildingType::OreConverter;
        });
    };
    // The attach rule has two halves: ships are held to it here, ore converters in
    // IsValidPositionForBuilding. For other types shouldAttach changes nothing.
    const bool needsConverter = shouldAttach && data.type == BuildingType::Ship;
    return FindNearest(pos, BUILDING_SEARCH_RINGS, *map_, [&](Point cell) {
        return IsValidPositionForBuilding(cell, data, eraseMode, shouldAttach) &&
               (!needsConverter || touchesConverter(cell));
    });
}

bool MapLogic::FindPlaceForBuilding(Point cameraPos, const std::string& building, Point& place,
                                    bool shouldAttach) const {
    const BuildingData* data = db_->buildings.FindById(building);
    // An unknown id gives false before any search, and place is not touched.
    return data && Report(FindNearestCellForBuilding(*data, cameraPos, BuildingEraseMode::None, shouldAttach), place);
}

std::vector<Point> MapLogic::FindPlacesToEraseForBuilding(Point cameraPos, const std::string& building,
                                                          bool shouldAttach) const {
    const BuildingData* data = db_->buildings.FindById(building);
    if (data == nullptr)
        return {};
    // Each search falls back to the whole level, so a distant place that costs only energy plants
    // wins over a near one that costs other buildings. Hard is tried only when Soft finds nothing
    // anywhere.
    std::optional<Point> origin = FindNearestCellForBuilding(*data, cameraPos, BuildingEraseMode::Soft, shouldAttach);
    if (!origin)
        origin = FindNearestCellForBuilding(*data, cameraPos, BuildingEraseMode::Hard, shouldAttach);

    std::vector<Point> taken;
    // Without an origin the list stays empty, the same answer as for a place that is already free.
    // For a building of 2 by 2 cells with one of them occupied, it holds that one cell.
    if (origin)
        ForEachCellOf(*origin, data->size, [&](Point cell) {
            if (GetBuildingAt(cell))
                taken.push_back(cell);
        });
    return taken;
}

bool MapLogic::FindObstacle(Point camPos, Point& place) const {
    const auto hasObstacle = [&](Point cell) { return ActiveObstacleAt(game(), cell).isEnabled(); };
    // The radius is used as a number of rings, so the rings end one cell short of it; the scan of
    // the level then takes in what lies beyond.
    return Report(FindNearest(camPos, Settings::SEARCHING_RADIUS, *map_, hasObstacle), place);
}

bool MapLogic::FindShipToRefill(Point pos, Point& place) const {
    const auto hasIdleShip = [&](Point cell) {
        const GameEntity ship = EntityAt(game(), cell, GameComponentsLookup::Ship);
        // Only a ship whose active flag is off counts. The entity is tested first, since a cell
        // without a ship has no flag to read.
        return ship && !ship.active().value;
    };
    return Report(FindNearest(pos, Settings::SEARCHING_RADIUS, *map_, hasIdleShip), place);
}

} // namespace corvanta
