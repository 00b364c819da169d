// What a double tap does to the windows: the second tap falls while the first one's window comes or goes.

#include "engine/world/camera.h"
#include "game/shops/shop_test.h"
#include "ui/dialogs/economy_warning_state.h"
#include "ui/dialogs/rate_game_state.h"
#include "ui/shops/bank_state.h"
#include "ui/shops/buy_station_state.h"

namespace corvanta {
namespace {

class WindowTapsTest : public ShopTest {
protected:
    static constexpr Point FREE{19, 19};
    static constexpr Point ROCK{20, 17};
    static constexpr Point PLANT{18, 19};

    /// As a mouse's double click: the second tap a frame or two after the first.
    void DoubleTap(std::string_view path) {
        const Vec2 place = Get(path).worldPosition();
        TapAt(place);
        TapAt(place);
    }

    static Point CellAt(Vec2 place) {
        return MapUtils::VectorToCoords(Scene::Instance().camera()->ScreenToWorld(place));
    }

    /// Moves the camera until the cell lies at that place on the screen.
    void BringUnder(Vec2 place, Point cell) {
        for (int tries = 0; tries < 3 && CellAt(place) != cell; ++tries) {
            camera().FocusAt(camera().GetCameraPosition() + cell - CellAt(place), 0);
            Wait(0.2);
        }
        ASSERT_EQ(CellAt(place), cell);
    }

    void ShowEarnings(EngNotation money, EngNotation science) {
        States::State<MapState>()->showResumeGameState(1h, money, science);
        Wait(0.5);
    }
};

TEST_F(WindowTapsTest, TheSecondTapOnACloseStaysInTheClosingWindow) {
    struct Case {
        std::string close;
        std::function<void()> open;
    };
    Play();
    for (const auto& [close, open] : std::vector<Case>{
             {"Bank/close", [this] { Tap("RightPanel/shop"); }},
             {"Boost/close", [this] { Tap("RightPanel/boost"); }},
             {"BuyStation/close", [this] { Open(CellOfStation(2)); }},
         }) {
        open();
        Wait(0.5);
        DoubleTap(close);
        Wait(1);
        EXPECT_EQ(currentState(), "MapState") << close;
        States::Flush();
    }
}

TEST_F(WindowTapsTest, NothingOnTheMapHearsTheSecondTapOfCollect) {
    Play();
    ShowEarnings({5, 3}, {1, 0});
    const Vec2 collect = Get("Earnings/ok").worldPosition();
    BringUnder(collect, FREE);
    const EngNotation money = logic().GetPlayerMoney();

    DoubleTap("Earnings/ok");
    Wait(1);
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(logic().GetPlayerMoney(), money);

    TapAt(collect);
    Wait(0.4);
    EXPECT_EQ(currentState(), "BusBuildingState") << "the map hears a tap once the dialog has gone";
}

TEST_F(WindowTapsTest, ADoubleTapOnTheMapOpensThePanelAndLeavesItOpen) {
    Play();
    const Vec2 aboveThePanel{540, 1600};
    BringUnder(aboveThePanel, FREE);
    TapAt(aboveThePanel);
    TapAt(aboveThePanel);
    Wait(1);
    EXPECT_EQ(currentState(), "BusBuildingState");
}

TEST_F(WindowTapsTest, ADoubleClickOpensAScreenOnceAndLeavesItOpen) {
    const struct {
        const char* what;
        std::function<Vec2()> place;
        const char* opens;
    } cases[] = {
        {"BottomBar/build", [this] { return Get("BottomBar/build").worldPosition(); }, "BusBuildingState"},
        {"BottomBar/upgrade", [this] { return Get("BottomBar/upgrade").worldPosition(); }, "BusUpgradeState"},
        {"BottomBar/research", [this] { return Get("BottomBar/research").worldPosition(); }, "BusResearchState"},
        {"BottomBar/erase", [this] { return Get("BottomBar/erase").worldPosition(); }, "MapEraseBuildingsState"},
        {"BottomBar/menu", [this] { return Get("BottomBar/menu").worldPosition(); }, "MenuState"},
        {"TopBar/energy", [this] { return Get("TopBar/energy").worldPosition(); }, "EconomyWarningState"},
        {"a wreck", [this] { return ScreenPointOf(ROCK); }, "ObstaclesPopupState"},
        {"a plant", [this] { return ScreenPointOf(PLANT); }, "BuildingInfoState"},
    };
    PlayerSave save = With(Veteran(), "Energy1", {PLANT, {19, 19}}, 300);
    save.economic.energy = {200, 0}; // The storage is full, so that the counter warns.
    Play(save);
    for (const auto& [what, place, opens] : cases) {
        SCOPED_TRACE(what);
        log.Clear();
        const Vec2 at = place();
        TapAt(at);
        TapAt(at);
        Wait(1);
        EXPECT_EQ(currentState(), opens);
        EXPECT_EQ(log.Count(std::string(opens) + " OnEnter"), 1);
        EXPECT_EQ(log.Count(std::string(opens) + " OnExit"), 0);
        States::Flush();
        Wait(0.5);
    }
}

// Neither popup dims the map, and a tap on the map closes either.
TEST_F(WindowTapsTest, TheSecondClickOnTheMapStaysWithThePopupThatTheFirstClosed) {
    Play(With(Veteran(), "Energy1", {PLANT}, 300));
    for (const Point subject : {ROCK, PLANT}) {
        Open(subject);
        ASSERT_NE(currentState(), "MapState");
        const Vec2 deck = ScreenPointOf(subject + Point(-2, 0)); // Beside the subject, below the popup.
        TapAt(deck);
        TapAt(deck);
        Wait(1);
        EXPECT_EQ(currentState(), "MapState");
        EXPECT_FALSE(log.Contains("BusState OnEnter"));
    }
}

// The earnings of the time away open over whatever the player left on the screen, even a dialog with a backdrop of
// its own: they are seen and tapped first, and each dialog then closes itself alone.
TEST_F(WindowTapsTest, TheEarningsOpenOverTheRatingAndEachDialogClosesItself) {
    Play();
    Tap("BottomBar/menu");
    Tap("Menu/rate");
    Wait(1.2);
    Suspend(40min);
    Wait(0.5);
    ASSERT_EQ(currentState(), "ResumeGameState");

    Tap("Earnings/ok");
    Wait(0.5);
    EXPECT_EQ(currentState(), "RateGameState");
    Tap("Rate/star4");
    Tap("Rate/rate");
    Wait(0.5);
    EXPECT_EQ(currentState(), "MenuState");
}

// The game may push a screen of its own over the one that the player is answering, in the very frame of the answer or
// while an ad plays: a window closes its own screen then, as soon as it is uncovered, and leaves the other one open.
TEST_F(WindowTapsTest, AWindowClosesItsOwnScreenEvenWhenAnotherIsOnTop) {
    struct Case {
        std::string name;
        std::function<void()> open;
        std::function<void()> close;
    };
    // What lies under another screen cannot be tapped, so the button hears its click directly.
    const auto click = [this](std::string_view button) { Get<Button>(button).clicked(); };
    Play(Veteran({20, 6}));
    for (const auto& [name, open, close] : std::vector<Case>{
             {"close", [this] { Tap("RightPanel/shop"); }, [&] { click("Bank/close"); }},
             {"purchase", [this] { Open(CellOfStation(2)); }, [&] { click("BuyStation/soft"); }},
             {"rating",
              [this] {
                  States::Instance().Push<RateGameState>();
                  Wait(1.2);
                  Tap("Rate/star4");
              },
              [&] { click("Rate/rate"); }},
             {"ad",
              [this] {
                  ShowEarnings({5, 3}, {1, 0});
                  Tap("Earnings/double");
              },
              [this] {
                  platform.ads.Finish();
                  Wait(0.2);
              }},
         }) {
        open();
        Wait(0.5);
        States::Instance().Push<EconomyWarningState>();
        Wait(0.5);
        close();
        EXPECT_EQ(currentState(), "EconomyWarningState") << name;
        Tap("EconomyWarning/close");
        Wait(0.5);
        EXPECT_EQ(currentState(), "MapState") << name;
        States::Flush();
    }
    EXPECT_TRUE(logic().IsStationBought(2));
    EXPECT_FALSE(log.Contains("Can't pop state"));
}

} // namespace
} // namespace corvanta
