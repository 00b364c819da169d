/*
 * Plays the commands a player gives on the map and checks what they do to cells, money, engineers,
 * listeners and saves. A test first arranges the save, by hand or with Put, then calls Start to
 * open a session on it, and gives its commands after that. Refused orders are mixed with accepted
 * ones, so the totals at the end also show that a refusal costs nothing.
 */
#include "simulation/session_fixture.h"

namespace corvanta {
namespace {

using enum RemoveObstacleType;
using MapCommands = SessionFixture;

TEST_F(MapCommands, BuildingPaysOnlyForWhatIsAllowedAndCovered) {
    Start();
    // Each name is the reason for a refusal. A Hall covers 2 by 2 cells: from (3, 4) it would
    // reach the obstacle at (3, 5), and from (5, 0) it would leave the station, which is six cells
    // wide. Three halls at 300 leave 100 of the 1000, too little for the last one.
    const Point overlapping(1, 1), overhanging(5, 0), onObstacle(3, 4), offStation(20, 20), unpaid(0, 4);
    Build("Hall", {{0, 0}, overlapping, overhanging, onObstacle, offStation, {2, 0}, {0, 2}, unpaid});
    EXPECT_EQ(game().GetGroup(GameMatcher::Building).count(), 3);
    EXPECT_EQ(At({1, 1}), At({0, 0}));
    EXPECT_FALSE(At(unpaid));
    EXPECT_THAT(money(), IsAmount(100));
    EXPECT_EQ(savesWritten(), 1);
}

TEST_F(MapCommands, AStationHasOneRefillerAndTheWorldOneBase) {
    save.map.stations.push_back({.id = 1});
    Start();
    Build("Refiller1", {{0, 0}, {1, 0}, {10, 0}});
    Build("Base", {{2, 0}, {12, 0}});
    EXPECT_FALSE(At({1, 0}));
    EXPECT_FALSE(At({12, 0}));
    EXPECT_THAT(money(), IsAmount(1000 - 2 * 60 - 70));

    logic->PlayerErase({{0, 0}, {2, 0}});
    EXPECT_FALSE(logic->PlayerHasRefillerAt(0));
    EXPECT_TRUE(logic->PlayerHasRefillerAt(1));
    EXPECT_EQ(logic->GetMaxEngineers(), 0);
}

TEST_F(MapCommands, DemolitionFreesEveryCellAndRefundsNothing) {
    struct : IAnyBuildingRemovedInfoListener {
        void OnAnyBuildingRemovedInfo(GameEntity, const std::string&, int, GameEntity e) override { gone.push_back(e); }
        std::vector<GameEntity> gone;
    } view;
    Put("Hall", {{0, 0}});
    Start();
    logic->CreateGameListener().AddAnyBuildingRemovedInfoListener(view);
    const GameEntity hall = At({0, 0});

    // The first two cells lie under the same hall, which must be reported once. The other two hold
    // nothing or lie off the map.
    logic->PlayerErase({{1, 1}, {0, 0}, {4, 4}, {-7, 99}});
    EXPECT_THAT(view.gone, ElementsAre(hall));
    EXPECT_TRUE(logic->IsValidPositionForBuilding({0, 0}, Design("Hall")));
    EXPECT_THAT(money(), IsAmount(1000));
}

TEST_F(MapCommands, OnlyAnIdleBuildingWithALifetimeIsRefilledByHand) {
    SetMoney(34);
    Put("Ship", {{0, 0}}, IDLE);
    Put("Converter", {{1, 0}});
    Put("Plant", {{2, 0}}, IDLE);
    Start();
    logic->PlayerRefill({0, 0});
    EXPECT_EQ(TicksLeft(At({0, 0})), 800);
    EXPECT_THAT(logic->GetPlayerEnergyStats().production, IsAmount(5));

    // The ship already runs, the converter has no lifetime, and the 9 left after the ship's 25 do
    // not cover the 10 that a Plant takes.
    for (const Point refused : {Point(0, 0), {1, 0}, {2, 0}, {3, 0}, {-7, 99}})
        logic->PlayerRefill(refused);
    EXPECT_THAT(money(), IsAmount(9));
    EXPECT_EQ(savesWritten(), 1);
}

TEST_F(MapCommands, ToolsAreSpentOnlyOnAnObstacleThatStands) {
    save.inventory.tools = {{ObstacleType::Forest, 4}};
    Start();
    // The obstacle stands four hits. One ad and three tools bring it down, so the fourth Paid
    // spends nothing and one tool is left.
    for (const RemoveObstacleType type : {Ad, Paid, Paid, Paid, Paid, Ad})
        logic->PlayerRemoveObstacle({3, 5}, type);
    logic->PlayerRemoveObstacle({0, 0}, Paid);
    EXPECT_EQ(HitPoints({3, 5}), 0);
    EXPECT_FALSE(logic->GetObstacle({3, 5}, true));
    EXPECT_EQ(logic->DemolisherCount(), 1);

    logic->PlayerRemoveObstacle({4, 5}, Paid);
    logic->PlayerRemoveObstacle({4, 5}, Paid);
    EXPECT_EQ(HitPoints({4, 5}), 3);
    EXPECT_EQ(logic->DemolisherCount(), 0);
}

TEST_F(MapCommands, AFreeEngineerTakesTenMinutesForOneHit) {
    Start();
    logic->PlayerRemoveObstacle({3, 5}, Free);
    EXPECT_FALSE(logic->GetObstacle({3, 5}, true).hasTimer());

    Build("Base", {{0, 0}});
    // The repeated order takes no second engineer, so the other of the base's two goes to (4, 5)
    // and none is left for (5, 5).
    for (const Point cell : {Point(3, 5), {3, 5}, {4, 5}, {5, 5}})
        logic->PlayerRemoveObstacle(cell, Free);
    EXPECT_EQ(logic->GetFreeEngineers(), 0);
    // Ten minutes are 1200 ticks of half a second, and the loop above has used three of them.
    Ticks(1196);
    EXPECT_EQ(HitPoints({3, 5}), 4);
    Ticks(1);
    EXPECT_EQ(HitPoints({3, 5}), 3);
    Ticks(10);
    EXPECT_EQ(HitPoints({4, 5}), 3);
    EXPECT_EQ(HitPoints({5, 5}), 4);
    EXPECT_EQ(logic->GetFreeEngineers(), 2);
}

TEST_F(MapCommands, AnEngineerComesBackWhenTheObstacleOrTheBaseGoes) {
    struct : IAnyEngineerSentEventListener {
        void OnAnyEngineerSentEvent(GameEntity, GameEntity, bool forward) override { trips += forward ? '>' : '<'; }
        std::string trips;
    } view;
    // The saved number counts hits taken, not hits left: after 2 of 4, the second ad clears the
    // obstacle.
    save.map.stations[0].modifiedObstacles = {{{3, 5}, 2}};
    save.map.engineers = {{{3, 5}, 100}, {{4, 5}, 100}};
    Put("Base", {{0, 0}});
    Start();
    logic->CreateGameListener().AddAnyEngineerSentEventListener(view);

    logic->PlayerRemoveObstacle({3, 5}, Ad);
    EXPECT_EQ(logic->GetFreeEngineers(), 0);
    logic->PlayerRemoveObstacle({3, 5}, Ad);
    logic->PlayerRemoveObstacle({3, 5}, Free);
    EXPECT_EQ(logic->GetFreeEngineers(), 1);
    logic->PlayerErase({{0, 0}});
    Ticks(100);
    EXPECT_EQ(HitPoints({4, 5}), 4);
    EXPECT_EQ(view.trips, ">><<");
}

} // namespace
} // namespace corvanta
