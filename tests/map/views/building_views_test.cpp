/*
 * Plays a small station and checks that what is shown follows the game logic: the look of each
 * building, its state icon, its craft, conveyors and fuel bar. Buildings placed before Play() are
 * there on entry, while Build, Upgrade and Demolish act on the running game. A proxy stands for a
 * building from the start and its view arrives a little later, so tests wait after a change and
 * hold views by Handle, which turns false once the view is destroyed. Cells count from CORNER,
 * which has to be added when the logic is asked directly.
 */
#include "data/settings.h"
#include "engine/world/sprite_renderer.h"
#include "map/flight/flying_object_view.h"
#include "map/map_window.h"
#include "map/sorting_layers.h"
#include "map/views/ship_bar.h"
#include "map/views/ship_building_view.h"
#include "map/views/station_fixture.h"
#include "map/world/map_view.h"

namespace corvanta {
namespace {

constexpr Point SHIP{3, 3}, LEFT{2, 3}, RIGHT{4, 3}, BELOW{3, 2}, ABOVE{3, 4};

using BuildingViewsTest = StationTest;

// A craft changes its sorting layer when it leaves and when it has landed, so the layer tells
// whether it is on a trip.
bool IsFlying(const FOView& craft) { return craft.sprite.sortingLayer == SortingLayer::FLYING; }

TEST_F(BuildingViewsTest, EveryLookOfEveryBuildingHasATemplateOfTheRightKind) {
    Play();
    for (const BuildingData& data : db().buildings.GetBuildings()) {
        // A look depends on the level, so each building is tried at several levels.
        for (const int level : {0, 1, 4, 7}) {
            const ViewTemplate* prefab = Assets::GetTemplate(data.getView(level));
            // Must be an assertion, since the template is dereferenced next.
            ASSERT_NE(prefab, nullptr) << data.name;
            auto& view = prefab->Instantiate<BuildingView>(Scene::Instance().world());
            const bool flies = data.type == BuildingType::Energy || data.type == BuildingType::Office ||
                               data.type == BuildingType::Ship;
            // Compares both ways: the three flying types need a ShipBuildingView, and every other
            // type must not have one.
            EXPECT_EQ(dynamic_cast<ShipBuildingView*>(&view) != nullptr, flies) << prefab->address;
            EXPECT_THAT(All<SpriteRenderer>(view), Not(IsEmpty())) << prefab->address;
            view.Destroy();
        }
    }
}

TEST_F(BuildingViewsTest, ABuildingRisesInItsRowAndStaysUntilItsDemolitionHasPlayed) {
    Place("Research1", {3, 4});
    Play();
    Build("Office3", {2, 3});
    // The view is loaded after the building exists. Waiting for the first moment it is there
    // catches the rise at its beginning.
    WaitUntil([&] { return ProxyAt({2, 3}).view() != nullptr; });
    const Handle<BuildingView> view = ViewAt({2, 3});
    EXPECT_THAT(view->worldPosition(), Near(17.5f * Settings::CELL_WIDTH_UNITS, 19 * Settings::CELL_HEIGHT_UNITS));
    EXPECT_LT(view->Find("art")->alpha(), 0.5f);
    EXPECT_NE(view->Find("buildFx"), nullptr);
    // Row 3 lies in front of row 4, so even the first sprite of the new building must be drawn
    // above the last one of the building behind.
    EXPECT_GT(All<SpriteRenderer>(*view).front()->sortingOrder,
              All<SpriteRenderer>(ViewAt({3, 4})).back()->sortingOrder);

    Wait(1);
    EXPECT_EQ(view->Find("art")->alpha(), 1);
    EXPECT_EQ(view->Find("buildFx"), nullptr);

    Demolish({2, 3});
    Wait(0.4);
    // After 0.4 seconds the art and the craft have faded, but the view still exists. It goes
    // within the next 0.6 seconds, and the one proxy left is that of Research1.
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Find("art")->alpha(), 0);
    EXPECT_EQ(view->Find("craft")->alpha(), 0);
    Wait(0.6);
    EXPECT_FALSE(view);
    EXPECT_THAT(All<BuildingViewProxy>(), SizeIs(1));
}

TEST_F(BuildingViewsTest, AnUpgradeReplacesTheViewOnlyForAnotherLookAndKeepsTheOldOneMeanwhile) {
    Place("Battery1", {3, 3});
    Play();
    const Handle<BuildingView> first = ViewAt({3, 3});
    // Two levels leave the look as it is, so the same view has to survive. The third one brings
    // the "l2" look.
    Upgrade("Battery1.Production", 2);
    Wait(0.2);
    EXPECT_TRUE(first);

    Upgrade("Battery1.Production");
    // The old view stays until its successor has loaded, or the building would vanish for a
    // moment.
    EXPECT_TRUE(first);
    Wait(0.2);
    EXPECT_FALSE(first);
    EXPECT_EQ(ViewAt({3, 3}).sprite->sprite()->address, "world/buildings/battery_1_l2");
}

TEST_F(BuildingViewsTest, AnUpgradeWhileTheFirstViewIsLoadingEndsWithTheRightLook) {
    Play();
    Build("Research1", {3, 3});
    // Makes sure that the upgrade really comes while the first view is still loading.
    ASSERT_EQ(ProxyAt({3, 3}).view(), nullptr);
    Upgrade("Research1.Production", 7);
    Wait(0.2);
    EXPECT_EQ(ViewAt({3, 3}).name(), "lab_1_l3");
    // The look that was asked for first must neither win by arriving late nor remain beside the
    // right one.
    EXPECT_THAT(All<BuildingView>(), SizeIs(1));
}

TEST_F(BuildingViewsTest, ALookThatArrivesDuringTheDemolitionIsNotShown) {
    Place("Research1", {3, 3});
    Play();
    Upgrade("Research1.Production", 4);
    // No wait before this, so the new look is still on its way when the demolition starts.
    Demolish({3, 3});
    Wait(1);
    EXPECT_THAT(All<BuildingViewProxy>(), IsEmpty());
}

TEST_F(BuildingViewsTest, ShipsAndConvertersShowHowTheyAreDoing) {
    // Ships work with converters in neighbouring cells. SHIP and the converter at (6, 3) are three
    // cells apart, so neither has a partner, while the other two pairs are adjacent.
    Place("Ship1", SHIP, 400);
    Place("OreConverter1", {6, 3});
    Place("Ship2", {1, 5}, 400);
    Place("OreConverter1", {2, 5});
    Place("Ship1", {5, 5}, IDLE);
    Place("OreConverter1", {6, 5});
    Play();
    EXPECT_EQ(ProxyAt(SHIP).state(), BuildingState::Zzz) << "without a converter";
    EXPECT_EQ(ProxyAt({6, 3}).state(), BuildingState::Zzz) << "without a ship";
    EXPECT_EQ(ProxyAt({1, 5}).state(), BuildingState::Exclamation) << "too good for its converter";
    EXPECT_EQ(ProxyAt({2, 5}).state(), BuildingState::Sparks);
    EXPECT_EQ(ProxyAt({5, 5}).state(), BuildingState::Zzz) << "without fuel";

    // One converter is enough for this ship, as later tests with LEFT alone show. More of them
    // must not spoil its state.
    for (const Point cell : {LEFT, RIGHT, ABOVE})
        Build("OreConverter1", cell);
    EXPECT_EQ(ProxyAt(SHIP).state(), BuildingState::Ok);
    EXPECT_FALSE(ProxyAt(SHIP).Find("Zzz")->isActive());

    // A supply a quarter below or above 1 still counts as Ok.
    EXPECT_EQ(StateOfSupply({0.75, 0}), BuildingState::Ok);
    EXPECT_EQ(StateOfSupply({1.25, 0}), BuildingState::Ok);
}

TEST_F(BuildingViewsTest, IconsAreReusedAndKeepTheirPhaseWhileTheStateHolds) {
    Place("Research1", {3, 3});
    Play();
    BuildingViewProxy& proxy = ProxyAt({3, 3});
    proxy.setState(BuildingState::Zzz);
    const SceneObject* const icon = proxy.Find("Zzz");
    // The offset of the animation tells whether an icon has been started anew.
    const auto phase = [&] { return icon->GetComponent<Animator>()->GetFloat("offset"); };
    const float first = phase();
    proxy.setState(BuildingState::Zzz);
    // Setting the same state again must not touch the icon, or its animation would jump at every
    // update.
    EXPECT_EQ(phase(), first);

    proxy.setState(BuildingState::Sparks);
    EXPECT_FALSE(icon->isActive());
    // Returning to a state shows the same icon object with a new offset. Had a second one been
    // made, the proxy would have four children and not three.
    proxy.setState(BuildingState::Zzz);
    EXPECT_TRUE(icon->isActive());
    EXPECT_NE(phase(), first);
    EXPECT_THAT(proxy.children(), SizeIs(3));
}

TEST_F(BuildingViewsTest, AShipThatRunsDryInAReplayShowsItOnlyAfterwards) {
    Place("Ship1", SHIP, 40);
    Place("OreConverter1", LEFT);
    Play();
    const BuildingState before = ProxyAt(SHIP).state();
    ASSERT_NE(before, BuildingState::Zzz);
    MapView& map = MapWindow::Instance().mapView();
    map.BeginReplay();
    // Fifty ticks outlast the fuel for forty, so the ship runs dry within the replay.
    for (int tick = 0; tick < 50; ++tick)
        logic().ForcedTick();
    EXPECT_EQ(ProxyAt(SHIP).state(), before);
    map.postResume();
    map.EndReplay();
    // The logic has long stopped the ship, but the views learn of it only when the replay is over.
    EXPECT_EQ(ProxyAt(SHIP).state(), BuildingState::Zzz);
}

// The views stop listening while time away is replayed, and must hear their buildings again afterwards: those made
// in the replay on entry as well as those that were there when the game went to the background.
TEST_F(BuildingViewsTest, AfterTimeAwayTheViewsHearTheirBuildingsAgain) {
    // Two minutes before entry and one in the background, at two ticks a second, make 360 ticks.
    // The ship gets 40 more, so it is still running after both absences and stops 20 seconds into
    // live play.
    constexpr int AWAY_TICKS = (2 + 1) * 60 * 2, LIVE_TICKS = 40;
    Place("Ship1", SHIP, AWAY_TICKS + LIVE_TICKS);
    Place("OreConverter1", LEFT);
    save.economic.lastTick = (platform.clock.utcNow() + -std::chrono::minutes(2)).ticks();
    Play();
    Suspend(std::chrono::minutes(1));
    // Fuel must be left, or the stop would fall into the replay and say nothing about whether the
    // views listen again.
    ASSERT_GT(logic().GetLifetime(logic().GetBuildingAt(CORNER + SHIP)), 0);
    ASSERT_NE(ProxyAt(SHIP).state(), BuildingState::Zzz);

    // The remaining 40 ticks take 20 seconds, and two more give the stop time to show.
    Wait(LIVE_TICKS / 2 + 2);
    EXPECT_FALSE(logic().GetBuildingAt(CORNER + SHIP).active().value);
    EXPECT_EQ(ProxyAt(SHIP).state(), BuildingState::Zzz);
}

// Whatever runs while time away is credited goes unheard by the views, so every way back must bring them up to date,
// also the two that credit nothing: a clock that went back, and a negative balance that costs the time away.
class WayBackTest : public BuildingViewsTest {
protected:
    /// The ship stops in the next tick, whichever kind that is.
    void OnItsLastDrop(Point ship) const {
        const int nextTick = logic().contexts().game().currentTick().value + 1;
        // Replacing the timer lets the ship run dry on the way back itself, where its views do not
        // hear it.
        logic().GetBuildingAt(CORNER + ship).ReplaceTimer(TimerType::Lifetime, nextTick);
    }
};

TEST_F(WayBackTest, AfterTheClockWentBackShipsAndConvertersShowHowTheyAreDoing) {
    Place("Ship1", SHIP, 600);
    Place("OreConverter1", {6, 3});
    // A last tick ten minutes ahead of the clock looks, on entry, as if the clock had been set
    // back.
    save.economic.lastTick = (platform.clock.utcNow() + std::chrono::minutes(10)).ticks();
    Play();
    EXPECT_EQ(ProxyAt(SHIP).state(), BuildingState::Zzz) << "entering, without a converter";
    EXPECT_EQ(ProxyAt({6, 3}).state(), BuildingState::Zzz) << "entering, without a ship";

    Build("OreConverter1", LEFT);
    ASSERT_EQ(ProxyAt(SHIP).state(), BuildingState::Ok);
    OnItsLastDrop(SHIP);
    Suspend(-std::chrono::minutes(10));
    // Proves that a tick ran on the way back and stopped the ship, so an Ok state would be out of
    // date.
    ASSERT_FALSE(logic().GetBuildingAt(CORNER + SHIP).active().value);
    EXPECT_EQ(ProxyAt(SHIP).state(), BuildingState::Zzz) << "returning";
}

TEST_F(WayBackTest, AfterANegativeBalanceCostTheTimeAwayShipsShowHowTheyAreDoing) {
    Place("Ship1", SHIP, 600);
    Place("OreConverter1", LEFT);
    Play();
    ASSERT_EQ(ProxyAt(SHIP).state(), BuildingState::Ok);
    OnItsLastDrop(SHIP);
    // The debt must be set before the game goes to the background. The balance of 50 checked
    // afterwards shows that this way back was taken.
    logic().getEconomicContext().ReplaceMoney({-50, 0}, logic().GetPlayerMaxMoney());
    Suspend(std::chrono::minutes(10));
    ASSERT_EQ(logic().GetPlayerMoney().ToInt(), 50);
    ASSERT_FALSE(logic().GetBuildingAt(CORNER + SHIP).active().value);
    EXPECT_EQ(ProxyAt(SHIP).state(), BuildingState::Zzz);
}

TEST_F(BuildingViewsTest, OnlyOfficesAndWorkingBuildingsWithSomewhereToDeliverFly) {
    // Five candidates, of which three fly. SHIP has fuel but no converter beside it, and the ship
    // at (3, 5) has a converter but no fuel. The office needs neither.
    Place("Office1", {1, 3});
    Place("Energy1", {2, 2}, 360);
    Place("Ship1", SHIP, 400);
    Place("Ship1", {1, 5}, 400);
    Place("OreConverter1", {2, 5});
    Place("Ship1", {3, 5}, IDLE);
    Play();

    std::set<const FOView*> flown;
    const std::vector<FOView*> craft = All<FOView>();
    // Craft leave at different times, so they are looked at once a second for 30 seconds, and the
    // set keeps each one that was ever seen flying.
    for (int step = 0; step < 30; ++step, Wait(1, 0.25))
        std::ranges::copy_if(craft, std::inserter(flown, flown.end()), [](auto* one) { return IsFlying(*one); });
    EXPECT_THAT(flown, UnorderedElementsAre(&ViewAt<FOView>({1, 3}), &ViewAt<FOView>({2, 2}), &ViewAt<FOView>({1, 5})));
}

TEST_F(BuildingViewsTest, ConveyorsFollowTheConvertersAndRunBetweenTrips) {
    Place("Ship1", SHIP, 600);
    for (const Point cell : {LEFT, RIGHT, BELOW, ABOVE})
        Place("OreConverter1", cell);
    Play();

    // Sorted by rotation, so the order of the views does not matter. Two conveyors with the same
    // rotation would share one entry and make the comparison fail.
    std::map<float, GameEntity> byRotation;
    for (const ConveyorView* conveyor : All<ConveyorView>())
        byRotation[conveyor->rotation()] = conveyor->entity();
    EXPECT_THAT(byRotation, ElementsAre(Pair(0, ProxyAt(LEFT).entity()), Pair(90, ProxyAt(BELOW).entity()),
                                        Pair(180, ProxyAt(RIGHT).entity()), Pair(270, ProxyAt(ABOVE).entity())));

    const Handle<ConveyorView> kept = All<ConveyorView>().front();
    for (const Point cell : {RIGHT, BELOW, ABOVE})
        Demolish(cell);
    // The conveyor of LEFT must be the very same object as before, not a new one made when its
    // neighbours went.
    ASSERT_THAT(All<ConveyorView>(), ElementsAre(kept.get()));

    const Animator& belt = *kept->Find("belt")->GetComponent<Animator>();
    // Measures from the moment of the call, so calls made in a row give the length of each phase.
    const auto secondsUntil = [&](const char* state) {
        const double start = Time::time();
        WaitUntil([&] { return belt.IsIn(state); }, 90);
        return Time::time() - start;
    };
    secondsUntil("Start");
    EXPECT_FALSE(IsFlying(ViewAt<FOView>(SHIP)));
    EXPECT_NEAR(secondsUntil("Stop"), 3.7, 0.1);
    EXPECT_NEAR(secondsUntil("Idle"), 3.3, 0.1);

    // Starting and stopping the belt takes 3.7 + 3.3 = 7 seconds, more than a pause of 5. One
    // whole trip is awaited first, so that the pause after it is the short one.
    ViewAt<ShipBuildingView>(SHIP).waitingTime = 5;
    WaitUntil([&] { return IsFlying(ViewAt<FOView>(SHIP)); }, 30);
    WaitUntil([&] { return !IsFlying(ViewAt<FOView>(SHIP)); }, 60);
    Wait(1);
    EXPECT_TRUE(belt.IsIn("Idle")) << "too short a pause to start and stop it";
}

TEST_F(BuildingViewsTest, TheFuelBarDrainsAndIsHiddenWhileThereIsARefiller) {
    Place("OreConverter1", LEFT);
    Play();
    // Built in the running game, so that its fuel is full at a known moment.
    Build("Ship1", SHIP);
    Wait(30, 0.5);
    const ShipBar& bar = ViewAt<ShipBar>(SHIP);
    const auto lifetime = static_cast<float>(logic().GetBuildingProto("Ship1").lifetimeSeconds);
    // A full bar has the scale 2. With a lifetime of 300 seconds, for example, 30 seconds would
    // leave 2 * 0.9 = 1.8.
    EXPECT_NEAR(bar.foreground.scale().x, 2 * (1 - 30 / lifetime), 0.02);

    Build("Refiller1", {5, 5});
    EXPECT_FALSE(bar.isActive());
    Upgrade("Ship1.Production", 4);
    Wait(0.2);
    // The upgrade may have replaced the view, so the bar is looked up again and `bar` is not used
    // any more. A new bar must start hidden as well.
    EXPECT_FALSE(ViewAt<ShipBar>(SHIP).isActive());
    Demolish({5, 5});
    EXPECT_TRUE(ViewAt<ShipBar>(SHIP).isActive());
}

} // namespace
} // namespace corvanta
