/*
 * Divides a station's cells into plots by claiming lines of free cells, greedily and in a fixed
 * order. Planner sorts the template into obstacle plots and free cells, and PlanStation then
 * claims ships with offices, the services, and labs on whatever remains.
 */
#include "bot/station_plan.h"

#include <algorithm>

namespace corvanta {
namespace {

class Planner {
public:
    Planner(const TemplateData& shape, Point origin) {
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x) {
                if (shape.GetObstacleAt({x, y}) != ObstacleType::None)
                    plots_.push_back({BuildingType::Research, {origin + Point(x, y)}});
                else if (shape.GetGroundAt({x, y}))
                    free_.push_back(origin + Point(x, y));
            }
    }

    int freeCells() const { return static_cast<int>(free_.size()); }

    /// Sets aside the first free line of that length and direction, if there is one.
    bool Claim(BuildingType use, int length = 1, Point direction = Point::right) {
        // Cells are tried row by row, and the plot lists them from its start along the direction.
        // The middle cell of a ship plot is therefore always at index 1, where the bot puts the
        // ship.
        for (const Point start : free_) {
            Plot plot{use, {}};
            for (int step = 0; step < length && std::ranges::count(free_, start + direction * step) > 0; ++step)
                plot.cells.push_back(start + direction * step);
            if (std::ssize(plot.cells) < length)
                continue;
            // Changes the list being walked, so the function returns straight after.
            std::erase_if(free_, [&](Point cell) { return std::ranges::count(plot.cells, cell) > 0; });
            plots_.push_back(std::move(plot));
            return true;
        }
        return false;
    }

    const std::vector<Plot>& plots() const { return plots_; }

private:
    std::vector<Point> free_;
    std::vector<Plot> plots_;
};

} // namespace

std::vector<Plot> PlanStation(const TemplateData& shape, Point origin, bool withEngineers) {
    constexpr int SERVICE_CELLS = 3;
    constexpr int CELLS_PER_SHIP = 6; // The ship, two converters, two of offices and a lab.

    Planner planner(shape, origin);
    // 27 free cells give (27 - 3) / 6 = 4 ships, and fewer than 9 give none. Offices are claimed
    // only beside a ship that found room.
    for (int ships = (planner.freeCells() - SERVICE_CELLS) / CELLS_PER_SHIP; ships > 0; --ships)
        if (planner.Claim(BuildingType::Ship, 3) || planner.Claim(BuildingType::Ship, 3, Point::up))
            planner.Claim(BuildingType::Office, 2);
    planner.Claim(BuildingType::Refiller);
    planner.Claim(BuildingType::Battery);
    if (withEngineers)
        planner.Claim(BuildingType::Engineers);
    // Ends because a claim of one cell succeeds while any is free.
    while (planner.freeCells() > 0)
        planner.Claim(BuildingType::Research);
    return planner.plots();
}

} // namespace corvanta
