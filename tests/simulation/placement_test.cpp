/*
 * Checks where a building may stand and which cell the searches pick when the player names none
 * that fits. The station's ground and obstacles are set in the templates and the save before
 * Start, since the session is built from them. Many expected cells depend on the order in which a
 * search visits its candidates, so a change of that order fails these tests even if the new cell
 * would be valid.
 */
#include "simulation/session_fixture.h"

namespace corvanta {
namespace {

using Mode = MapLogic::BuildingEraseMode;

struct Placement : SessionFixture {
    std::optional<Point> PlaceFor(const std::string& id, Point from, bool shouldAttach = false) const {
        Point place;
        return logic->FindPlaceForBuilding(from, id, place, shouldAttach) ? std::optional(place) : std::nullopt;
    }

    /// Covers the first station's free cells with offices, but for those given.
    void FillExcept(const std::vector<Point>& spared) {
        // Columns 3 to 5 stop a row earlier because obstacles stand at their row 5.
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < (x < 3 ? 6 : 5); ++y)
                if (std::ranges::count(spared, Point(x, y)) == 0)
                    Put("Office", {{x, y}});
    }
};

TEST_F(Placement, EachModeCoversItsOwnKinds) {
    TemplateData& layout = *db().templates.FindTemplate(0);
    layout.SetGroundAt({5, 5}, false);
    save.map.stations[0].modifiedObstacles = {{{4, 5}, 4}, {{5, 5}, 4}};
    Put("Reactor", {{0, 0}});
    Put("Hall", {{1, 0}});
    Start();

    // The flags stand for None, Soft and Hard in that order, as the loop uses the mode's number as
    // the index. Soft may cover a plant, while a hall takes Hard.
    const std::tuple<const char*, Point, std::array<bool, 3>> cases[] = {
        {"free", {3, 0}, {true, true, true}},
        {"plant", {0, 0}, {false, true, true}},
        {"corner of a hall", {2, 1}, {false, false, true}},
        {"obstacle", {3, 5}, {false, false, false}},
        {"cleared obstacle", {4, 5}, {true, true, true}},
        {"cleared obstacle without a cell", {5, 5}, {false, false, false}},
        {"station not owned", {10, 0}, {false, false, false}},
    };
    for (const auto& [what, cell, allowed] : cases)
        for (const Mode mode : {Mode::None, Mode::Soft, Mode::Hard})
            EXPECT_EQ(logic->IsValidPositionForBuilding(cell, Design("Lab"), mode), allowed[int(mode)]) << what;
    EXPECT_FALSE(logic->IsValidPositionForBuilding({5, 0}, Design("Hall")));
    EXPECT_EQ(logic->GetStationIdAtPosition({10, 0}), -1);
}

TEST_F(Placement, TheSearchWalksRingsAndThenTheWholeLevel) {
    Start();
    EXPECT_EQ(PlaceFor("Lab", {39, 39}), Point(0, 0));
    // Ring 14 around (19, 2) is the first to touch the station, and (5, 0) is the first free cell
    // on it. From (39, 39) no ring gets that far, so the scan of the level starts at (0, 0).
    EXPECT_EQ(PlaceFor("Lab", {19, 2}), Point(5, 0));
    // A ring goes column by column, the higher y before the lower, and takes its right and left
    // sides last. (0, 4) opens the second ring.
    for (const Point next : {Point(2, 2), {1, 3}, {1, 1}, {2, 3}, {2, 1}, {3, 3}, {3, 1}, {3, 2}, {1, 2}, {0, 4}}) {
        ASSERT_EQ(PlaceFor("Converter", {2, 2}), next);
        Build("Converter", {next});
    }
}

TEST_F(Placement, AnAttachedShipOrConverterNeedsItsPartnersPlace) {
    Put("Converter", {{0, 0}});
    db().templates.FindTemplate(0)->SetObstacleAt({5, 3}, ObstacleType::Forest);
    db().templates.FindTemplate(0)->SetObstacleAt({4, 4}, ObstacleType::Forest);
    Start();
    EXPECT_EQ(PlaceFor("Ship", {3, 0}, true), Point(1, 0));
    EXPECT_EQ(PlaceFor("Converter", {5, 4}, false), Point(5, 4));
    // Obstacles and the station's edge close in (5, 4), which leaves no neighbour for a ship. (4,
    // 3) still has free cells beside it.
    EXPECT_EQ(PlaceFor("Converter", {5, 4}, true), Point(4, 3));
}

TEST_F(Placement, OnAFullStationPlantsAreClearedFirst) {
    FillExcept({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    Put("Reactor", {{0, 1}, {1, 0}});
    Start();
    EXPECT_EQ(PlaceFor("Hall", {4, 3}), std::nullopt);
    // Clearing the two plants opens the corner at (0, 0), so they go before the offices, though
    // those are nearer to the request.
    EXPECT_THAT(logic->FindPlacesToEraseForBuilding({4, 3}, "Hall", false), ElementsAre(Point(0, 1), Point(1, 0)));
    EXPECT_THAT(logic->FindPlacesToEraseForBuilding({0, 0}, "Lab", false), IsEmpty());

    // With an office in that corner the plants no longer make room for a Hall, and the offices at
    // the requested place are named instead.
    Build("Office", {{0, 0}});
    EXPECT_THAT(logic->FindPlacesToEraseForBuilding({4, 3}, "Hall", false),
                ElementsAre(Point(4, 3), Point(4, 4), Point(5, 3), Point(5, 4)));
}

TEST_F(Placement, OnlyStandingObstaclesAndIdleShipsAreFound) {
    save.map.stations[0].modifiedObstacles = {{{3, 5}, 4}};
    Put("Ship", {{0, 4}}, LONG);
    Put("Ship", {{5, 0}}, IDLE);
    Start();
    Point place;
    EXPECT_TRUE(logic->FindObstacle({0, 5}, place));
    EXPECT_EQ(place, Point(4, 5));
    EXPECT_TRUE(logic->FindShipToRefill({0, 5}, place));
    EXPECT_EQ(place, Point(5, 0));

    logic->PlayerRefill(place);
    EXPECT_FALSE(logic->FindShipToRefill({0, 5}, place));
    // A failed search leaves the caller's point as it was.
    EXPECT_EQ(place, Point(5, 0));
}

} // namespace
} // namespace corvanta
