/*
 * Checks that a busy station gives back what it started, whether it is demolished or the player
 * leaves the map. A census of objects, routines and tweens is taken at rest before the busy work
 * and again after it, and the two must be equal. The test parameter sets how long the effects run
 * before they are interrupted.
 */
#include "map/flight/super_ship_view.h"
#include "map/views/station_fixture.h"

namespace corvanta {
namespace {

struct Planned {
    const char* id;
    Point cell;
};

constexpr std::array BUSY_STATION{Planned{"Refiller1", {1, 2}},     Planned{"Engineers1", {2, 2}},
                                  Planned{"Energy1", {3, 2}},       Planned{"Office1", {4, 2}},
                                  Planned{"OreConverter1", {2, 3}}, Planned{"Ship1", {3, 3}},
                                  Planned{"Battery1", {4, 3}}};

/// Each test breaks in at several moments, from the first effects to the return of the rocket.
class TearDownTest : public StationTest, public WithParamInterface<double> {
protected:
    // The member initialisers do the counting, so a Census is a snapshot of the moment it is made.
    // That is why Settled() can return empty braces.
    struct Census {
        std::size_t objects = All<SceneObject>().size();
        int routines = Routines::Instance().runningCount();
        int tweens = Tweens::Instance().runningCount();

        bool operator==(const Census&) const = default;

        friend void PrintTo(const Census& census, std::ostream* out) {
            *out << census.objects << " objects, " << census.routines << " routines, " << census.tweens << " tweens";
        }
    };

    void GetBusy() {
        for (const Planned& building : BUSY_STATION)
            Build(building.id, building.cell);
        ASSERT_THAT(All<BuildingViewProxy>(), SizeIs(BUSY_STATION.size()));
        Wait(GetParam(), 0.1);
        logic().PlayerRemoveObstacle(CORNER + Point(6, 1), RemoveObstacleType::Free);
        ProxyAt({1, 2}).TryToRequestRefill(ProxyAt({3, 3}));
        // The refill gets at most 2 seconds before it is interrupted: parameter 30 makes 32
        // seconds in all, 0.2 makes 0.4.
        Wait(std::min(GetParam(), 2.0), 0.1);
    }

    void DemolishAll() {
        for (const Planned& building : BUSY_STATION)
            Demolish(building.cell);
    }

    /// What there is once the effects have played and the HUD has come to rest.
    Census Settled() {
        Wait(5, 0.1);
        return {};
    }
};

TEST_P(TearDownTest, UpgradingChangingSkinAndDemolishingLeaveNothingBehind) {
    save.inventory.skins = {SkinType::Skin2};
    Play();
    WaitUntil([] { return All<SuperShipView>().empty(); }, 90);
    // GetBusy() removes this same obstacle. Were it still there now, its objects would be in the
    // first census and missing from the last.
    logic().PlayerRemoveObstacle(CORNER + Point(6, 1), RemoveObstacleType::Ad);
    const Census empty = Settled();

    GetBusy();
    logic().PlayerSetCurrentSkin(SkinType::Skin2);
    for (const char* id : {"Energy1.Production", "Office1.Production", "Ship1.Production", "Battery1.Production"})
        Upgrade(id, 4);
    Wait(GetParam(), 0.1);
    // At 0 the proxies stand without their views, so demolition also meets buildings that have no
    // BuildingView yet.
    EXPECT_THAT(All<BuildingView>(), SizeIs(GetParam() > 0 ? BUSY_STATION.size() : 0));

    DemolishAll();
    // The first census was taken before the change to Skin2, so the skin goes back before the two
    // are compared.
    logic().PlayerSetCurrentSkin(SkinType::Skin1);
    EXPECT_EQ(Settled(), empty);
}

TEST_P(TearDownTest, LeavingTheMapLeavesNothingBehind) {
    const auto leave = [&] {
        States& states = States::Instance();
        states.Switch(states.AddState(std::make_unique<FSMState>(states)));
        return Settled();
    };
    Play();
    // What remains after an uneventful visit belongs in the baseline, so the first visit is made
    // and left without building.
    const Census afterAQuietVisit = leave();

    Play();
    GetBusy();
    logic().SpawnSuperShip();
    Wait(0.7);
    ASSERT_THAT(All<SuperShipView>(), SizeIs(1));
    Demolish({4, 2});
    EXPECT_EQ(leave(), afterAQuietVisit);
    EXPECT_THAT(All<BuildingViewProxy>(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AfterSeconds, TearDownTest, Values(0, 0.2, 5, 30));

} // namespace
} // namespace corvanta
