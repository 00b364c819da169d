/*
 * Sends out the crews of two buildings, the refiller's astronauts and the engineers' base, and
 * follows them by their animations, positions and targets. Requests go to the view of the
 * building, or to its proxy while the view is still loading, and name a scene object to fly to.
 * The base hands errands to its engineers in order and keeps the rest waiting until one of them is
 * called back.
 */
#include "data/settings.h"
#include "map/flight/astronaut_engineer_view.h"
#include "map/flight/flying_object_view.h"
#include "map/views/engineer_building_view.h"
#include "map/views/refiller_building_view.h"
#include "map/views/station_fixture.h"

namespace corvanta {
namespace {

constexpr Point BASE{3, 3};
constexpr std::array OBSTACLES{Point(3, 0), Point(1, 1), Point(6, 1)};

class CrewsTest : public StationTest {
protected:
    GameEntity Obstacle(std::size_t index) const { return logic().GetObstacle(CORNER + OBSTACLES[index], true); }

    // Makes a bare object at a cell, since crews are sent to a scene object and not to
    // coordinates.
    static SceneObject& Spot(Point cell) {
        SceneObject& spot = Scene::Instance().world().Add("spot");
        spot.SetPosition(MapUtils::CoordsToVector(CORNER + cell));
        return spot;
    }

    // Has one entry for each engineer, an empty entity for one without an errand, so its size is
    // the number of engineers shown.
    static std::vector<GameEntity> Errands() {
        std::vector<GameEntity> errands;
        for (const AstronautEngineerView* engineer : All<AstronautEngineerView>())
            errands.push_back(engineer->TargetEntity());
        return errands;
    }
};

TEST_F(CrewsTest, TheGatesAreOpenWhileAnAstronautLeavesOrLands) {
    Place("Refiller1", BASE);
    Play();
    auto& refiller = ViewAt<RefillerBuildingView>(BASE);
    const auto gatesAre = [&](const char* state) { WaitUntil([&] { return refiller.animator->IsIn(state); }); };

    // A request without a target is refused, while two for the same place are both accepted and
    // give two astronauts.
    EXPECT_FALSE(refiller.RequestRefill(nullptr));
    EXPECT_TRUE(refiller.RequestRefill(Spot({6, 5})));
    EXPECT_TRUE(refiller.RequestRefill(Spot({6, 5})));
    gatesAre("Opening");
    // The gates must open before anybody appears in them.
    EXPECT_THAT(All<FlyingObjectView>(), IsEmpty());
    gatesAre("Closed");
    ASSERT_THAT(All<FlyingObjectView>(), SizeIs(2));

    const FlyingObjectView& first = *All<FlyingObjectView>().front();
    WaitUntil([&] { return first.animator->IsIn("Refill"); });
    EXPECT_THAT(first.worldPosition(), Near(MapUtils::CoordsToVector(CORNER + Point(6, 5))));
    EXPECT_TRUE(refiller.animator->IsIn("Closed"));

    // They open a second time for the return, and close once the last astronaut has landed and is
    // gone.
    gatesAre("Opened");
    WaitUntil([&] { return All<FlyingObjectView>().empty(); });
    Wait(1);
    EXPECT_TRUE(refiller.animator->IsIn("Closed"));
}

TEST_F(CrewsTest, AnEngineerWorksAtHisObstacleUntilItIsClearedAndReturnsToHisPlace) {
    Place("Engineers1", BASE);
    Play();
    const auto& engineer = ViewAt<AstronautEngineerView>(BASE);
    const Vec2 place = engineer.worldPosition();

    logic().PlayerRemoveObstacle(CORNER + OBSTACLES[0], RemoveObstacleType::Free);
    WaitUntil([&] { return engineer.animator->IsIn("Repair"); });
    Wait(20, 0.5);
    // The work has no length of its own in the view: it goes on until the logic has removed the
    // obstacle.
    EXPECT_TRUE(engineer.animator->IsIn("Repair"));
    EXPECT_THAT(engineer.worldPosition(), Near(MapUtils::CoordsToVector(CORNER + OBSTACLES[0])));

    logic().PlayerRemoveObstacle(CORNER + OBSTACLES[0], RemoveObstacleType::RemoveAll);
    WaitUntil([&] { return !engineer.TargetEntity(); });
    EXPECT_THAT(engineer.worldPosition(), Near(place));
    WaitUntil([&] { return engineer.animator->IsIn("Wave"); });
}

TEST_F(CrewsTest, RequestsWaitTheirTurnAndOnlyUpgradesOfTheBaseAddEngineers) {
    Place("Engineers1", BASE);
    Play();
    // An upgrade of another building reaches the base too and must not add anyone.
    Upgrade("Energy1.Production");
    EXPECT_THAT(Errands(), SizeIs(1));
    Upgrade("Engineers1.Production");
    ASSERT_THAT(Errands(), SizeIs(2));

    auto& base = ViewAt<EngineerBuildingView>(BASE);
    EXPECT_FALSE(base.RequestRepair(Obstacle(0), nullptr));
    // The base itself serves as a third target, distinct from the obstacles.
    const GameEntity withdrawn = logic().GetBuildingAt(CORNER + BASE);
    base.RequestRepair(Obstacle(0), Spot(OBSTACLES[0]));
    base.RequestRepair(Obstacle(1), Spot(OBSTACLES[1]));
    base.RequestRepair(withdrawn, Spot(BASE));
    base.RequestRepair(Obstacle(2), Spot(OBSTACLES[2]));
    // Both engineers are out, so the third request is still waiting and is dropped. The fourth
    // moves up and is taken when Obstacle(1) is given back.
    base.RequestRecall(withdrawn);
    Wait(6);
    EXPECT_THAT(Errands(), ElementsAre(Obstacle(0), Obstacle(1)));

    base.ReturnAstronaut(Obstacle(1));
    // Returning the same errand twice must not call back another engineer or use up another
    // request.
    base.ReturnAstronaut(Obstacle(1));
    Wait(6);
    EXPECT_THAT(Errands(), ElementsAre(Obstacle(0), Obstacle(2)));

    logic().contexts().game().ReplaceEngineers(9, 9);
    base.OnAnyUpgrade({}, "Engineers1.Production", 9);
    // Nine engineers in the logic still give only four in the view.
    EXPECT_THAT(Errands(), SizeIs(4));
}

TEST_F(CrewsTest, AnEngineerWhoIsCalledBackOnHisWayTurnsWhereHeIsAndWorksOnHisNextErrand) {
    Place("Engineers1", BASE);
    Play();
    auto& base = ViewAt<EngineerBuildingView>(BASE);
    const auto& engineer = ViewAt<AstronautEngineerView>(BASE);
    base.RequestRepair(Obstacle(2), Spot(OBSTACLES[2]));
    Wait(1);
    const Vec2 turningPoint = engineer.body.worldPosition();
    base.ReturnAstronaut(Obstacle(2));
    Wait(0.1);
    // A tenth of a second after the recall he must be within a quarter of a cell of where he
    // turned, so he neither jumps home nor to the obstacle.
    EXPECT_LT(glm::distance(engineer.body.worldPosition(), turningPoint), Settings::CELL_WIDTH_UNITS / 4);

    // The same obstacle again, while he is still on his way back, must count as a new errand.
    base.RequestRepair(Obstacle(2), Spot(OBSTACLES[2]));
    Wait(12);
    EXPECT_TRUE(engineer.animator->IsIn("Repair"));
}

TEST_F(CrewsTest, TripsThatAreAskedForBeforeTheBaseIsShownAreMadeWhenItIs) {
    save.map.upgrades.push_back({"Engineers1.Production", 1});
    Play();
    Build("Engineers1", BASE);
    auto& proxy = dynamic_cast<EngineersBuildingViewProxy&>(ProxyAt(BASE));
    // The requests below have to reach the proxy before there is a view to carry them out.
    ASSERT_EQ(proxy.view(), nullptr);
    proxy.TryToSendEngineer(Obstacle(0), Spot(OBSTACLES[2]));
    proxy.TryToSendEngineer(Obstacle(1), Spot(OBSTACLES[1]));
    // The second request for Obstacle(0) replaces the spot of the first, so he ends at
    // OBSTACLES[0] and not at OBSTACLES[2].
    proxy.TryToSendEngineer(Obstacle(0), Spot(OBSTACLES[0]));
    proxy.TryToRecallEngineer(Obstacle(1));

    Wait(6);
    // The saved upgrade gives the base two engineers. The second has no errand, because
    // Obstacle(1) was recalled before the view came.
    EXPECT_THAT(Errands(), ElementsAre(Obstacle(0), GameEntity()));
    EXPECT_THAT(ViewAt<FOView>(BASE).worldPosition(), Near(MapUtils::CoordsToVector(CORNER + OBSTACLES[0])));
}

} // namespace
} // namespace corvanta
