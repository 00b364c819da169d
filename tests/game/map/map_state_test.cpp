/*
 * Plays prepared saves on the map and checks what the map state and its overlays show: counters,
 * offers, coins, hints and the popups that taps open. Most tests change the economy through
 * logic() or tap, let some game time pass and then read the screen or the current state. The waits
 * matter as much as the calls, since many checks sit just before or just after the moment when
 * something is due.
 */
#include "data/settings.h"
#include "game/map/map_test.h"
#include "ui/hud/sell_button.h"
#include "ui/hud/shared_top_ui.h"

namespace corvanta {
namespace {

using MapStateTest = MapTest;

TEST_F(MapStateTest, TheCountersFollowTheEconomy) {
    Play(With(Veteran({5, 0}, {}), "Energy1", {{18, 19}}));
    EXPECT_EQ(TextOf("TopBar/energy/rate"), "+ 1.00/s");
    EXPECT_EQ(TextOf("TopBar/money/rate"), " 0.00/s");

    logic().PlayerSubsidy({1, 3}, {});
    Wait(0.25);
    // A quarter of a second into a gain of 1000 the counter must be on its way, neither at the old
    // value nor at the new one.
    EXPECT_THAT(std::stod(TextOf("TopBar/money/value")), AllOf(Gt(300), Lt(700)));
    // The second gain arrives soon after the first, and the counter must still end at the sum: 5 +
    // 1000 + 1000 is shown as 2.00K.
    logic().PlayerSubsidy({1, 3}, {});
    Wait(0.6);
    EXPECT_EQ(TextOf("TopBar/money/value"), "2.00K");

    EXPECT_FALSE(Sees("energy/overflow"));
    Suspend(10min);
    EXPECT_EQ(TextOf("TopBar/energy/value"), "200.00") << "a replay does not count up";
    EXPECT_TRUE(Sees("energy/overflow"));
    Tap("sell");
    Wait(0.6);
    EXPECT_FALSE(Sees("energy/overflow"));
    // Only 2005 coins were there before, so more than 2100 proves that the sale was paid.
    EXPECT_GT(logic().GetPlayerMoney().ToInt(), 2100);
}

TEST_F(MapStateTest, AnOfferComesAfterAMinuteIfThereIsProductionAndReturnsAfterTwo) {
    Play(With(Veteran(), "Research1", {{18, 19}}));
    // Long waits go in steps of a second. 50 seconds are too few, 60 are enough, and only science
    // is offered because nothing here earns money.
    Wait(50, 1);
    EXPECT_FALSE(Sees("scienceOffer"));
    Wait(10, 1);
    EXPECT_TRUE(Sees("scienceOffer"));
    EXPECT_FALSE(Sees("moneyOffer"));

    // Closing starts the longer pause: nothing after 119 seconds, the offer again after 121.
    IMapScreen::Instance().ScienceOfferClosed();
    Wait(119, 1);
    EXPECT_FALSE(Sees("scienceOffer"));
    Wait(2, 1);
    EXPECT_TRUE(Sees("scienceOffer"));
}

TEST_F(MapStateTest, ASaleFliesUpToFourCoinsByHowFullTheStoreWas) {
    Play();
    SharedTopUI& bar = SharedTopUI::Instance();
    // Coins that are not flying may remain as inactive children, so only the active ones count.
    const auto coinsInTheAir = [&] {
        return std::ranges::count_if(bar.children(),
                                     [](const auto& child) { return child->name() == "coin" && child->isActive(); });
    };
    // The pairs sit at the thresholds 0.05, 0.3, 0.55 and 0.8: 0.29 still gives one coin, 0.3
    // gives two.
    for (const auto& [fill, coins] : std::vector<std::pair<float, int>>{
             {0.04f, 0}, {0.05f, 1}, {0.29f, 1}, {0.3f, 2}, {0.55f, 3}, {0.8f, 4}, {1, 4}}) {
        bar.sellButton.SetAmount(fill, fill >= 1, false);
        bar.sellButton.PlaySellAnim();
        Wait(0.05);
        // The coins leave one after another. After 0.05 seconds at most one is out, after 0.45 all
        // of them, and after 1.95 they have landed.
        EXPECT_EQ(coinsInTheAir(), std::min(coins, 1)) << fill;
        Wait(0.4);
        EXPECT_EQ(coinsInTheAir(), coins) << fill;
        Wait(1.5);
        EXPECT_EQ(coinsInTheAir(), 0) << fill;
    }
}

TEST_F(MapStateTest, TheBoostGlowsForAsLongAsItRuns) {
    Play();
    logic().PlayerApplyOfficesUpgrade();
    EXPECT_FALSE(Sees("boostGlow")) << "another timer of the economy";
    // The boost lasts ten seconds, so it must glow after 9 and be gone after 12.
    logic().PlayerBuildingsBoostAds(100, 10);
    Wait(9, 0.5);
    EXPECT_TRUE(Sees("boostGlow") && Sees("boost/timer"));
    Wait(3, 0.5);
    EXPECT_FALSE(Sees("boostGlow") || Sees("boost/timer"));
}

TEST_F(MapStateTest, TheSellHintWaitsWhileAPanelLiesUnderTheBar) {
    PlayerSave save = With(Veteran(), "Energy1", {{18, 19}, {19, 19}}, 300);
    save.economic.energy = {200, 0};
    Play(save);
    ASSERT_TRUE(Sees("clickSellArrow"));

    TapCell({18, 19});
    Wait(0.4);
    ASSERT_EQ(currentState(), "BuildingInfoState");
    EXPECT_FALSE(Sees("clickSellArrow")) << "it would cover the panel's title";
    // Going straight from one panel to another must not bring the arrow back in between.
    Tap("BottomBar/build");
    EXPECT_FALSE(Sees("clickSellArrow"));

    Tap("Panel/close");
    Wait(0.4);
    EXPECT_TRUE(Sees("clickSellArrow"));
}

TEST_F(MapStateTest, ATapOpensWhatLiesAtTheCell) {
    Play(With(Veteran(), "Energy1", {{18, 19}}));
    // In order: a plant, an obstacle, free ground, a station not yet bought, and a cell beside the
    // station, where a tap opens nothing.
    for (const auto& [cell, opened] : std::vector<std::pair<Point, std::string>>{{{18, 19}, "BuildingInfoState"},
                                                                                 {{15, 20}, "ObstaclesPopupState"},
                                                                                 {{19, 19}, "BusBuildingState"},
                                                                                 {{16, 27}, "BuyStationState"},
                                                                                 {{14, 22}, "MapState"}}) {
        States::Flush();
        // A glide of no length brings the cell into view at once, since the next station may lie
        // off the screen.
        camera().FocusAt(cell, 0);
        Wait(0.4);
        TapCell(cell);
        Wait(0.4);
        EXPECT_EQ(currentState(), opened);
    }
}

TEST_F(MapStateTest, ATapBesideAPanelOnlyClosesIt) {
    Play();
    for (const std::string tab : {"build", "upgrade", "research"}) {
        Tap("BottomBar/" + tab);
        Wait(0.4);
        // The tap is used up by closing the panel and must not also open something on the map
        // below.
        TapAt({60, 1650});
        Wait(0.4);
        EXPECT_EQ(currentState(), "MapState") << tab;
    }
}

TEST_F(MapStateTest, AHintFindsAnObstacleBeforeTheMapWasEverTouched) {
    Play();
    // No cell is given, so the hint has to choose an obstacle itself. The arrow and the camera
    // must then agree on the same one.
    States::State<MapState>()->SetTutorialDestroyObstacle({}, {}, {}, true);
    Wait(0.6);
    const Point cell = MapUtils::VectorToCoords(world().fieldTutorialArrow.worldPosition());
    EXPECT_TRUE(logic().GetObstacle(cell, true));
    EXPECT_EQ(camera().GetCameraPosition(), cell);
}

// A mouse's double click is one tap too: its second half does not open the ship that the first half woke.
TEST_F(MapStateTest, ATapRefillsAStoppedShipAndOpensNothing) {
    for (const int taps : {1, 2}) {
        SCOPED_TRACE(taps);
        // A lifetime of zero ticks makes the ship start out stopped.
        Play(With(Veteran(), "Ship1", {{18, 19}}, 0));
        ASSERT_FALSE(logic().GetBuildingAt({18, 19}).active().value);
        for (int tap = 0; tap < taps; ++tap)
            TapCell({18, 19});
        Wait(0.5);
        EXPECT_TRUE(logic().GetBuildingAt({18, 19}).active().value);
        EXPECT_EQ(currentState(), "MapState");
    }
}

TEST_F(MapStateTest, AnAscensionEndsTheSessionInItsOwnTickAndOpensTheNextLevel) {
    PlayerSave save = With(Veteran(), "Energy1", {{18, 19}});
    // The first entry makes the database available, from which the save is then given all
    // researches.
    Play(save);
    for (const ResearchData& research : States::Instance().db()->researches.GetResearches())
        save.map.researches.push_back({research.Id()});
    Play(save);

    logic().PlayerAscension();
    // No frame runs between the call and this check, so the state must have changed within the
    // call itself.
    EXPECT_EQ(currentState(), "AscensionLoadingState");
    WaitUntil([this] { return currentState() == "MapState"; });
    EXPECT_EQ(States::State<MapState>()->map().name, "Long Spiral");
}

} // namespace
} // namespace corvanta
