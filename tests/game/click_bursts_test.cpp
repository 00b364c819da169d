// A burst of quick clicks at one place is one act, however many clicks it has: the first does what it does, and the
// rest fall on whatever the first opened, closed or brought under the pointer without touching it.

#include "engine/widgets/scroll_view.h"
#include "game/shops/shop_test.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

class ClickBurstsTest : public ShopTest {
protected:
    static constexpr Point ROCK{20, 17};
    static constexpr Point PLANT{18, 19};

    /// Plants that outlive the test, and a full storage, so that the energy counter warns.
    static PlayerSave Station() {
        PlayerSave save = With(Veteran({1, 9}, {1, 9}), "Energy1", {PLANT, {19, 19}}, 1'000'000);
        save.economic.energy = {200, 0};
        return save;
    }

    int Entered(const std::string& state) const { return log.Count(state + " OnEnter"); }
    int Researches() const { return int(savedGame().map.researches.size()); }

    Vec2 At(std::string_view path) const { return Get(path).worldPosition(); }

    /// A place on a button that another button covers.
    Vec2 Over(std::string_view top, std::string_view under) const {
        const Vec2 place = At(top);
        EXPECT_TRUE(Get(under).screenRect().Contains(place)) << top << " does not lie over " << under;
        return place;
    }
};

TEST_F(ClickBurstsTest, ABurstOfClicksActsOnceWhereverItLands) {
    struct Case {
        const char* what;
        std::function<Vec2()> open; ///< Opens what the burst is aimed at, and gives the place.
        std::function<void()> expect;
    };
    int researches = 0;
    const auto opened = [this](const std::string& state) {
        return [this, state] {
            EXPECT_EQ(currentState(), state);
            EXPECT_EQ(Entered(state), 1);
            EXPECT_EQ(log.Count(state + " OnExit"), 0);
        };
    };
    const auto closed = [this](const std::string& state, const std::string& under) {
        return [this, state, under] {
            EXPECT_EQ(currentState(), "MapState");
            EXPECT_EQ(log.Count(state + " OnExit"), 1);
            EXPECT_EQ(Entered(state) + Entered(under), 0);
        };
    };
    const auto openThen = [this](std::string_view button, std::string_view target) {
        Tap(button);
        Wait(0.6);
        log.Clear();
        return At(target);
    };
    const Case cases[] = {
        {"the first research price",
         [&] {
             EnterMap(Station());
             Tap("BottomBar/research");
             Wait(Theme::OPEN_SECONDS);
             researches = Researches();
             return At(Get<ScrollView>("Panel/list").Find("content")->children().front()->name() + "/buy");
         },
         [&] {
             EXPECT_EQ(Researches(), researches + 1);
             EXPECT_EQ(currentState(), "BusResearchState");
         }},
        {"the Build panel's close, over Overdrive",
         [&] {
             Tap("BottomBar/build");
             Wait(0.6);
             log.Clear();
             return Over("Panel/close", "RightPanel/boost");
         },
         closed("BusBuildingState", "Bank3State")},
        {"the close of Overdrive", [&] { return openThen("RightPanel/boost", "Boost/close"); },
         closed("Bank3State", "Bank3State")},
        {"the energy warning's close", [&] { return openThen("TopBar/energy", "EconomyWarning/close"); },
         closed("EconomyWarningState", "EconomyWarningState")},
        {"the build tab", [&] { return At("BottomBar/build"); }, opened("BusBuildingState")},
        {"the upgrade tab", [&] { return At("BottomBar/upgrade"); }, opened("BusUpgradeState")},
        {"the research tab", [&] { return At("BottomBar/research"); }, opened("BusResearchState")},
        {"the erase tool", [&] { return At("BottomBar/erase"); }, opened("MapEraseBuildingsState")},
        {"the menu", [&] { return At("BottomBar/menu"); }, opened("MenuState")},
        {"the energy counter", [&] { return At("TopBar/energy"); }, opened("EconomyWarningState")},
        {"a wreck", [&] { return ScreenPointOf(ROCK); }, opened("ObstaclesPopupState")},
        {"a plant", [&] { return ScreenPointOf(PLANT); }, opened("BuildingInfoState")},
    };

    Play(Station());
    for (const Case& aim : cases)
        for (const double gap : {0.08, 0.25, 0.35})
            for (int count = 2; count <= 5; ++count) {
                SCOPED_TRACE(fmt::format("{} clicks {} s apart on {}", count, gap, aim.what));
                log.Clear();
                const Vec2 place = aim.open();
                Burst(place, count, gap);
                Wait(1);
                aim.expect();
                States::Flush();
                Wait(0.6);
            }
}

// A loaded machine draws a frame now and then that takes a good part of a second, and the clicks that came while it
// drew are routed together at the start of the next. How long the first click has been held is a matter of when the
// clicks came, not of how long the frames were.
TEST_F(ClickBurstsTest, ABurstActsOnceThoughAFrameWasSlow) {
    Play(Station());
    log.Clear();
    Tap("BottomBar/research");
    Wait(Theme::OPEN_SECONDS);
    const Vec2 price = At(Get<ScrollView>("Panel/list").Find("content")->children().front()->name() + "/buy");
    for (const double slowFrame : {0.1, 0.2, 0.3, 0.45})
        for (const double gap : {0.25, 0.35}) {
            SCOPED_TRACE(fmt::format("three clicks {} s apart, the first in a frame of {} s", gap, slowFrame));
            const int researches = Researches();
            for (int click = 0; click < 3; ++click) {
                Input::Post(Input::Press{price});
                Input::Post(Input::Release{price});
                Frame(click == 0 ? slowFrame : FRAME);
                Wait(gap - FRAME);
            }
            Wait(1);
            EXPECT_EQ(Researches(), researches + 1);
        }
}

} // namespace
} // namespace corvanta
