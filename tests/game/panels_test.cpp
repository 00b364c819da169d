/*
 * Plays the build, upgrade and research tabs of the bottom bar through their widgets, together
 * with the rating dialog, the ad and the tutorial arrows that can come with them. A test enters
 * the map with a prepared save, taps widgets by their paths, and then reads state names, label
 * texts or the saved game. Prices and thresholds are tested on both sides of the limit, such as
 * 119 and 120. Where hours or days matter, the platform's clock is moved or stored dates are set
 * back, so the order of these steps counts: dates are computed after the clock has advanced.
 */
#include "data/design/profiles.h"
#include "data/design/static_database.h"
#include "data/settings.h"
#include "data/utils.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/world/camera.h"
#include "game/game_test.h"
#include "services/global.h"
#include "tutorial/tutor.h"
#include "tutorial/tutorial_db.h"
#include "ui/dialogs/rate_game_state.h"
#include "ui/panels/bus_building_state.h"
#include "ui/panels/bus_upgrade_state.h"
#include "ui/states/map_screen.h"
#include "ui/widgets/theme.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

using enum BusItemState;
using testing::ElementsAre;
using testing::HasSubstr;

// Researched stops at the end of the catalogue, so a count above the catalogue's size simply takes
// every research.
constexpr int ALL = 1000;

class PanelsTest : public GameTest {
protected:
    /// A game in which the first researches of the catalogue are owned.
    static PlayerSave Researched(int count, EngNotation money = {1, 6}) {
        // The static keeps the initialized profiles for later calls, so the design is loaded once
        // however many saves the tests ask for.
        static const Profiles design = [] {
            Profiles profiles = Profiles::Load();
            profiles.Current()->Init();
            return profiles;
        }();
        PlayerSave save = Veteran(money, money);
        // The limit is the size of the save's own list, so researches that the save already holds
        // would count towards it. Past the limit the loop runs on without adding.
        for (const ResearchData& research : design.Current()->researches.GetResearches())
            if (std::ssize(save.map.researches) < count)
                save.map.researches.push_back({research.Id()});
        return save;
    }

    ScrollView& list() const { return Get<ScrollView>("Panel/list"); }
    // The state belongs to the row's view, and rows out of sight have none, so scroll the entry
    // into sight before asking for it.
    BusItemState StateOf(const std::string& id) const { return Get<BusItem>(id + "/view").itemState(); }
    bool IsLit(const std::string& tab) const { return Get<SimpleButton>("BottomBar/" + tab).shownColor() == "amber"; }

    // Gives the rows in the order of the list. Rows that are scrolled out of sight are included,
    // because it reads their names and not their views.
    std::vector<std::string> Entries() const {
        std::vector<std::string> ids;
        for (const auto& entry : list().Find("content")->children())
            ids.push_back(entry->name());
        return ids;
    }

    // The tick after the change lets a test read the new state of the buttons at once, without a
    // Wait. Science is left as it was.
    void SetMoney(EngNotation money) {
        logic().getEconomicContext().ReplaceMoney(money, money);
        logic().TickInternal();
    }

    // A hidden arrow gives false before its position is looked up. The distance leaves less than
    // one unit of play instead of asking for equal floats.
    bool PointsAt(const std::string& arrow, const std::string& target) const {
        return Sees(arrow) && glm::distance(Get(arrow).worldPosition(), Get(target).worldPosition()) < 1;
    }
};

TEST_F(PanelsTest, TheBarOpensSwitchesAndClosesTheTabs) {
    EnterMap(Veteran());
    Tap("BottomBar/build");
    Wait(0.4);
    EXPECT_EQ(currentState(), "BusBuildingState");
    EXPECT_TRUE(IsLit("build"));

    Tap("BottomBar/upgrade");
    EXPECT_EQ(currentState(), "BusUpgradeState");
    EXPECT_EQ(TextOf("Panel/title"), "Upgrades");
    // There is no Wait after the tap, so a frame that faded in again for the new tab would still
    // be below 1 here.
    EXPECT_EQ(Get("Panel/window").alpha(), 1) << "the frame stands still between tabs";
    EXPECT_TRUE(IsLit("upgrade") && !IsLit("build"));

    // Three ways lead back to the map: the lit tab itself, the close button, and a tap outside the
    // panel, which is made only after the opening time has passed.
    const std::function<void()> waysOut[] = {[this] { Tap("BottomBar/research"); }, [this] { Tap("Panel/close"); },
                                             [this] {
                                                 Wait(Theme::OPEN_SECONDS);
                                                 TapAt({200, 1600});
                                             }};
    // The first pass comes to the research tab from the open upgrade tab, the later ones from the
    // bare map.
    for (const auto& leave : waysOut) {
        Tap("BottomBar/research");
        EXPECT_EQ(currentState(), "BusResearchState");
        leave();
        EXPECT_EQ(currentState(), "MapState");
        EXPECT_FALSE(IsLit("research"));
    }
}

TEST_F(PanelsTest, ABuildingCanBeChosenOnlyWhileItIsAffordable) {
    EnterMap(Researched(1));
    Tap("BottomBar/build");
    EXPECT_THAT(Entries(), ElementsAre("Energy1", "Office1", "Energy2"));

    // Office1 costs 120. One less refuses the tap and leaves the tab open, while the exact price
    // is already enough.
    SetMoney({119, 0});
    EXPECT_EQ(StateOf("Office1"), NotEnoughResources);
    Tap("Office1/buy");
    EXPECT_EQ(currentState(), "BusBuildingState");

    SetMoney({120, 0});
    EXPECT_EQ(StateOf("Office1"), Active);
    Tap("Office1/buy");
    EXPECT_EQ(currentState(), "MapDrawBuildingsState");
}

TEST_F(PanelsTest, OnlyAPanelOpenedFromACellPutsAMarkerThere) {
    EnterMap(Veteran({100, 0}));
    Wait(1.6, 0.2); // The camera settles.
    Point cell;
    // Searching around the camera's position gives a cell that can be tapped on the screen, and
    // the camera has to be at rest before the cell is converted to a screen position.
    ASSERT_TRUE(logic().FindPlaceForBuilding(IMapScreen::Instance().GetCameraPosition(), "Energy1", cell, false));
    const Vec2 place = Scene::Instance().camera()->WorldToScreen(Vec2(Settings::PointToPos(cell)));

    // The panel is first opened from the cell and closed again. The next opening, from the bar,
    // must have forgotten that cell, so approving without a marker builds nothing there.
    TapAt(place);
    Tap("Panel/close");
    Tap("BottomBar/build");
    Tap("Energy1/buy");
    Tap("approve");
    EXPECT_FALSE(logic().GetBuildingAt(cell));
    States::Flush();

    // The same purchase, now in a panel opened from the cell: the marker is already in place, and
    // approving builds on it.
    TapAt(place);
    Tap("Energy1/buy");
    Tap("approve");
    EXPECT_TRUE(logic().GetBuildingAt(cell));
}

TEST_F(PanelsTest, OnlyRowsInSightHaveViewsAndOneEngineersBaseIsEnough) {
    EnterMap(Researched(ALL));
    Tap("BottomBar/build");
    Wait(Theme::OPEN_SECONDS);
    // The names are copied before the scrolling starts, because the checks below use them as fixed
    // positions in the list.
    const std::vector<std::string> entries = Entries();
    EXPECT_THAT(entries, testing::Contains("Engineers1"));
    // Upright, the panel has room for seven rows: index 6 is the last one with a view.
    EXPECT_TRUE(Sees(entries[6] + "/view"));
    EXPECT_FALSE(Sees(entries[7] + "/view"));

    // A wheel turn far longer than the list stops at its end, so the last entry shows. The turn
    // back must give the first row its own text again.
    Wheel(list().worldPosition(), -100);
    EXPECT_FALSE(Sees("Energy1/view"));
    EXPECT_TRUE(Sees(entries.back() + "/view"));
    Wheel(list().worldPosition(), 100);
    EXPECT_THAT(TextOf("Energy1"), HasSubstr("Spark Reactor"));

    auto& tab = Get<BusBuildingWindow>("BuildTab/window");
    const float width = Get("Panel/frame").size().x;
    // Lying down, the frame grows by the width of one item, and index 12 comes into sight where
    // index 7 was out of it before.
    tab.OnOrientationChanged({.isHorizontal = true});
    EXPECT_EQ(Get("Panel/frame").size().x, width + BusItem::SIZE.x);
    EXPECT_TRUE(Sees(entries[12] + "/view"));
    // A tap on the open tab closes it, and the frame has to be back at its upright width
    // afterwards.
    Tap("BottomBar/build");
    EXPECT_EQ(tab.bus.frame().size().x, width);

    Point cell;
    ASSERT_TRUE(logic().FindPlaceForBuilding({}, "Engineers1", cell, false));
    // The base is built through the logic and not through the panel, so the entry can only vanish
    // because the list is made anew when the tab opens.
    logic().PlayerBuild(*States::Instance().db()->buildings.FindById("Engineers1"), {cell});
    Tap("BottomBar/build");
    EXPECT_THAT(Entries(), testing::Not(testing::Contains("Engineers1")));
}

// The badge of the engineers' base counts the heads that it brings, bigger crews too.
TEST_F(PanelsTest, TheEngineersBaseSaysHowManyItBrings) {
    for (const int levels : {0, 2}) {
        PlayerSave save = Researched(ALL);
        // Level 0 is tested as a save without any entry for the upgrade, and not as an entry
        // holding zero.
        if (levels > 0)
            save.map.upgrades.push_back({"Engineers1.Production", levels});
        EnterMap(save);
        Tap("BottomBar/build");
        Wait(Theme::OPEN_SECONDS);
        ScrollIntoView("Engineers1");
        // The badge has to be read before the base is built, since the entry leaves the list once
        // the base stands.
        const std::string badge = TextOf("Engineers1/badge");

        Point cell;
        ASSERT_TRUE(logic().FindPlaceForBuilding({}, "Engineers1", cell, false));
        logic().PlayerBuild(*States::Instance().db()->buildings.FindById("Engineers1"), {cell});
        // This is the only base on the map, so the maximum of engineers after building is what the
        // badge promised.
        EXPECT_EQ(badge, fmt::format("+{}", logic().GetMaxEngineers())) << levels;
    }
}

TEST_F(PanelsTest, AResearchOpensTheNextTierAndEachFollowsItsOwnCurrency) {
    EnterMap(Veteran({1, 3}, {59, 0}));
    Tap("BottomBar/research");
    EXPECT_THAT(Entries(), ElementsAre("Office1", "Research1"));
    // More money does not help Research1 while Office1 is missing: it is NotAvailable, which
    // differs from NotEnoughResources.
    SetMoney({2, 3});
    EXPECT_EQ(StateOf("Research1"), NotAvailable);
    Tap("Research1/buy");
    EXPECT_FALSE(logic().HasResearch("Research1"));

    // The order matters, as buying Office1 is what makes Research1 available. Both are paid from
    // the money set above.
    Tap("Office1/buy");
    Tap("Research1/buy");
    EXPECT_EQ(savedGame().map.researches.size(), 2U);
    EXPECT_THAT(Entries(), ElementsAre("Battery1", "Energy1.Refill", "OreConverter1"));
    // Battery1 is paid with science: 59 is one too few, and 60 turns it Active although the money
    // has not been touched.
    EXPECT_EQ(StateOf("Battery1"), NotEnoughResources);
    logic().getEconomicContext().ReplaceScience({60, 0});
    logic().TickInternal();
    EXPECT_EQ(StateOf("Battery1"), Active);
}

TEST_F(PanelsTest, WithEverythingResearchedTheTabAscends) {
    EnterMap(Researched(ALL));
    Tap("BottomBar/research");
    EXPECT_FALSE(Sees("Panel/list"));
    platform.clock.Advance(std::chrono::days(9)); // A rating is due, and must not get in the way.
    Tap("ascend");
    // Both conditions are needed, because the loading window must have gone as well before the bar
    // can be tapped.
    WaitUntil([this] { return currentState() == "MapState" && !Sees("AscensionLoading/window"); });
    EXPECT_EQ(savedGame().map.id, 1);
    // Ascending starts the researches over, so the list is back in place of the ascend button and
    // offers Office1 again.
    Tap("BottomBar/research");
    EXPECT_FALSE(Sees("ascend"));
    EXPECT_THAT(Entries(), testing::Contains("Office1"));
}

TEST_F(PanelsTest, AnUpgradeRisesToItsMaximumAndTheListKeepsItsPlace) {
    PlayerSave save = Researched(8, {1, 9});
    // The shown level is one above the saved one. A saved 16 reads as 17, and a single purchase
    // takes it to 18/18.
    save.map.upgrades.push_back({"Office1.Production", 16});
    EnterMap(save);
    Tap("BottomBar/upgrade");
    Wait(Theme::OPEN_SECONDS);
    Wheel(list().worldPosition(), -5);
    const float offset = list().offset();
    // At an offset of zero the comparison after the purchase would prove nothing, since a list
    // that jumped to its top would pass too.
    ASSERT_GT(offset, 0);

    Tap("Office1.Production/buy");
    EXPECT_EQ(StateOf("Office1.Production"), MaxLevel);
    EXPECT_THAT(TextOf("Office1.Production"), testing::AllOf(HasSubstr("18/18"), HasSubstr("Max")));
    EXPECT_EQ(list().offset(), offset);

    // The price is 800. With 799 the level stays at 1, and with 800 it rises and leaves exactly
    // nothing.
    SetMoney({799, 0});
    Tap("Research1.Production/buy");
    EXPECT_THAT(TextOf("Research1.Production"), HasSubstr("Level 1/"));
    SetMoney({800, 0});
    Tap("Research1.Production/buy");
    EXPECT_THAT(TextOf("Research1.Production"), HasSubstr("Level 2/"));
    EXPECT_TRUE(logic().GetPlayerMoney().isZero());
}

// A purchase rebuilds the list, and the next entry, or the same one at a higher price, comes under the pointer in time
// for the second click.
TEST_F(PanelsTest, ADoubleClickOnAPriceBuysOneThing) {
    const auto upgradeLevel = [this](const std::string& id) {
        // The local copy keeps the list alive for as long as the iterator into it is used. An
        // upgrade that was never bought has no entry and counts as 0.
        const std::vector<UpgradeSave> upgrades = savedGame().map.upgrades;
        const auto upgrade = std::ranges::find(upgrades, id, &UpgradeSave::id);
        return upgrade == upgrades.end() ? 0 : upgrade->level;
    };
    // Each case brings its own way of counting purchases. A building is only chosen in the panel,
    // so its case counts how often the drawing state was entered.
    const struct {
        const char* tab;
        std::string entry;
        std::function<int()> bought;
        const char* then;
    } cases[] = {
        {"build", "Energy1", [this] { return log.Count("MapDrawBuildingsState OnEnter"); }, "MapDrawBuildingsState"},
        {"research", "Office1", [this] { return int(savedGame().map.researches.size()); }, "BusResearchState"},
        {"upgrade", "Energy1.Production", [&] { return upgradeLevel("Energy1.Production"); }, "BusUpgradeState"},
    };
    for (const auto& [tab, entry, bought, then] : cases) {
        SCOPED_TRACE(tab);
        // The count for the build case comes from the log, which must not carry entries over from
        // before.
        log.Clear();
        // There is plenty of both currencies, so a second purchase cannot fail merely for lack of
        // them.
        EnterMap(Veteran({1, 9}, {1, 9}));
        Tap(std::string("BottomBar/") + tab);
        Wait(Theme::OPEN_SECONDS);
        // The point is taken once, before the purchase moves the rows. Later taps go to the same
        // place on the screen, whatever lies there by then.
        const Vec2 price = Get(entry + "/buy").worldPosition();
        TapAt(price);
        TapAt(price);
        Wait(1);
        EXPECT_EQ(bought(), 1);
        EXPECT_EQ(currentState(), then);

        // After a building is chosen the panel has given way to drawing, so there is no price left
        // to click.
        if (std::string(tab) != "build") {
            TapAt(price);
            EXPECT_EQ(bought(), 2) << "a click after the double click's time buys again";
        }
    }
}

TEST_F(PanelsTest, ClosingEmptyHandedAsksForARatingOrElseShowsAnAd) {
    enum class Sequel { Nothing, Ad, Rating };
    // The first row just meets every condition: 6 researches, installed 2 days ago, asked 3 days
    // ago, store dialog 5 days ago. Four rows miss one of them by one and get an ad instead. The
    // last row meets them all, but a purchase leaves no sequel.
    const struct {
        const char* what;
        int researches, installedDaysAgo, askedDaysAgo, storeDialogDaysAgo;
        bool buys;
        Sequel sequel;
    } cases[] = {
        {"due", 6, 2, 3, 5, false, Sequel::Rating},         {"too little research", 5, 2, 3, 5, false, Sequel::Ad},
        {"newly installed", 6, 1, 3, 5, false, Sequel::Ad}, {"asked lately", 6, 2, 2, 5, false, Sequel::Ad},
        {"rated lately", 6, 2, 3, 4, false, Sequel::Ad},    {"bought something", 6, 2, 3, 5, true, Sequel::Nothing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnterMap(Researched(c.researches));
        platform.clock.Advance(std::chrono::minutes(10));
        // The days are counted back from the clock as it stands after the ten minutes, so each
        // date is a whole number of days old when the panel closes.
        const auto ago = [this](int days) { return platform.clock.utcNow() + std::chrono::days(-days); };
        Global::Instance().SetFirstStartDateTime(ago(c.installedDaysAgo));
        Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, ago(c.askedDaysAgo));
        Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_NATIVE_DIALOG, ago(c.storeDialogDaysAgo));

        Tap("BottomBar/upgrade");
        if (c.buys)
            Tap("Energy1.Production/buy");
        Tap("Panel/close");
        EXPECT_EQ(currentState(), c.sequel == Sequel::Rating ? "RateGameState" : "MapState");
        // This is checked in the rating's row too, so a dialog and an ad at the same time would
        // fail.
        EXPECT_EQ(platform.ads.showing.has_value(), c.sequel == Sequel::Ad);
    }
}

// A tab of the bottom bar closes the panel that is open, and its closing may ask for a rating: the dialog opens over
// the new tab. The rating counts as asked only once the dialog has been on the screen.
TEST_F(PanelsTest, ARatingDueAtATabSwitchIsAskedOverTheNewTab) {
    EnterMap(Researched(6));
    platform.clock.Advance(std::chrono::minutes(10));
    const auto ago = [this](int days) { return platform.clock.utcNow() + std::chrono::days(-days); };
    Global::Instance().SetFirstStartDateTime(ago(2));
    const DateTime asked = ago(3);
    Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, asked);

    // The dialog is pushed and flushed away before a Wait lets it appear. The stored date must
    // still be the old one, or the rating would be put off for nothing.
    States::Instance().Push<RateGameState>();
    States::Flush();
    Wait(0.5);
    EXPECT_EQ(Utils::PrefsGetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, {}), asked) << "gone unseen";

    Tap("BottomBar/build");
    Wait(0.4);
    // Switching tabs closes the build panel with nothing bought, which is the moment the rating is
    // due.
    Tap("BottomBar/upgrade");
    Wait(0.4);
    EXPECT_EQ(currentState(), "RateGameState");
    // The stored date was three days old, so an age below one minute shows that the visible dialog
    // has rewritten it.
    EXPECT_LT(platform.clock.utcNow() - Utils::PrefsGetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, {}),
              std::chrono::minutes(1));
    EXPECT_FALSE(platform.ads.showing);

    Tap("Rate/close");
    EXPECT_EQ(currentState(), "BusUpgradeState");
}

TEST_F(PanelsTest, TheTutorialLeadsThroughThePanelWithoutAnAd) {
    PlayerSave save = Veteran({10, 0}, {});
    save.tutorial.stage = 1;
    EnterMap(save);
    platform.clock.Advance(std::chrono::minutes(10));
    WaitUntil([] { return Tutor::Instance().IsSequenceActive(); });

    Tap("BottomBar/research");
    EXPECT_TRUE(PointsAt("BottomBar/tutorialArrow", "BottomBar/build"));
    // This leaves the research tab empty-handed, which can bring an ad outside the tutorial. The
    // arrow moves on from the bar to the entry to buy.
    Tap("BottomBar/build");
    Wait(0.4);
    EXPECT_FALSE(Sees("BottomBar/tutorialArrow"));
    EXPECT_TRUE(PointsAt("Panel/tutorialArrow", "Energy1/buy"));
    EXPECT_FALSE(platform.ads.showing);

    auto& tab = *States::State<BusBuildingState>();
    tab.SetTutorialBuild("", "", "", "Ship1", true);
    EXPECT_TRUE(PointsAt("BottomBar/tutorialArrow", "BottomBar/erase")) << "no converter for a ship to stand beside";
    EXPECT_FALSE(Sees("Panel/tutorialArrow"));
}

// Beside the button lies the entry's description, and above and below it the prices of its neighbours.
TEST_F(PanelsTest, TheTutorialArrowAtAnEntryCoversNoText) {
    EnterMap(Researched(6));
    Tap("BottomBar/build");
    Wait(0.4);
    auto& tab = *States::State<BusBuildingState>();
    int pointedAt = 0;
    for (const std::string& id : Entries()) {
        tab.SetTutorialBuild("", "", "", id, true);
        // For some entries the arrow goes elsewhere, as for a ship without a converter, and these
        // are skipped. The count at the end keeps the test from passing with everything skipped.
        if (!PointsAt("Panel/tutorialArrow", id + "/buy"))
            continue;
        ++pointedAt;
        const Widget& picture = Get("Panel/tutorialArrow/tip/picture");
        // Sixteen steps of 0.05 follow the arrow for 0.8 seconds, since it may cover a text at one
        // height only.
        for (int moment = 0; moment < 16; ++moment) { // Through a whole bounce.
            Wait(0.05);
            Get("Panel").ForEach<Label>([&](const Label& label) {
                const bool isCovered =
                    label.isEnabled() && !label.text().empty() && picture.screenRect().Overlaps(label.screenRect());
                EXPECT_FALSE(isCovered) << "at " << id << ", over " << label.parent()->name() << "/" << label.name();
            });
        }
        tab.SetTutorialBuild("", "", "", id, false);
    }
    EXPECT_GE(pointedAt, 3);
}

TEST_F(PanelsTest, AStageThatWaitsForItsStartHoldsBackTheRatingAndTheAd) {
    EnterMap(Veteran());
    // Without any money the station of the last stage stays unpaid, and this holds the sequence in
    // Prepared, as asserted below.
    PlayerSave save = Researched(6, {});
    save.tutorial.stage = static_cast<int>(TutorialDB::Of(*States::Instance().db()).data.array.size()) - 1;
    // Two days since the installation would allow the rating, one day only the ad. The waiting
    // stage has to hold back both.
    for (const int installedDaysAgo : {2, 1}) {
        SCOPED_TRACE(installedDaysAgo == 2 ? "a rating is due" : "an ad is due");
        EnterMap(save);
        ASSERT_TRUE(Tutor::Instance().IsSequenceActive());
        ASSERT_EQ(Tutor::Instance().sequence()->state, Tutorial::SequenceState::Prepared) << "the station is unpaid";
        platform.clock.Advance(std::chrono::minutes(10));
        const auto ago = [this](int days) { return platform.clock.utcNow() + std::chrono::days(-days); };
        Global::Instance().SetFirstStartDateTime(ago(installedDaysAgo));
        Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, ago(3));
        Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_NATIVE_DIALOG, ago(5));

        Tap("BottomBar/upgrade");
        Tap("Panel/close");
        EXPECT_EQ(currentState(), "MapState");
        EXPECT_FALSE(platform.ads.showing);
    }
}

TEST_F(PanelsTest, AHintAtAnEntryOutOfSightShowsWhichWayToSwipe) {
    EnterMap(Researched(ALL));
    Tap("BottomBar/upgrade");
    Wait(0.4);
    auto& tab = *States::State<BusUpgradeState>();
    const auto swipeHeight = [this] { return Get("tutorialArrowSwipe/arrow").worldPosition().y; };

    // The entry lies further down the list, so the swipe arrow stands below the list's centre.
    // Height grows upwards here.
    tab.SetTutorialUpgrade("", "", "", "Battery1.Production", true);
    EXPECT_FALSE(Sees("Panel/tutorialArrow"));
    EXPECT_LT(swipeHeight(), list().worldPosition().y);

    Wheel(list().worldPosition(), -7);
    EXPECT_FALSE(Sees("tutorialArrowSwipe"));
    EXPECT_TRUE(PointsAt("Panel/tutorialArrow", "Battery1.Production/buy"));

    // Now the list has gone past the entry, and the arrow changes to the upper side.
    Wheel(list().worldPosition(), -20);
    EXPECT_GT(swipeHeight(), list().worldPosition().y);

    // With the hint withdrawn, scrolling back over the entry must bring up neither arrow.
    tab.SetTutorialUpgrade("", "", "", "Battery1.Production", false);
    Wheel(list().worldPosition(), 20);
    EXPECT_FALSE(Sees("tutorialArrowSwipe") || Sees("Panel/tutorialArrow"));
}

TEST_F(PanelsTest, AnIconShowsOnlyWhatItWasLastAskedFor) {
    EnterMap(Veteran());
    const BuildingsDB& buildings = States::Instance().db()->buildings;
    auto& icon = Scene::Instance().canvas().Add<BuildingIcon>("probe");
    // Three requests follow each other without a pause, and the wait gives leftovers of the first
    // two time to show. Only Office2 with level 4, drawn with the l2 sprite, may remain.
    icon.InitWithImage("world/buildings/all_labs");
    icon.Init(*buildings.FindById("Energy2"), 0);
    icon.Init(*buildings.FindById("Office2"), 4);
    Wait(0.3);
    EXPECT_FALSE(Sees("probe/back") || Sees("probe/under"));
    EXPECT_EQ(Get<Image>("probe/icon").sprite(), Assets::GetSprite("world/buildings/office_2_l2"));
}

} // namespace
} // namespace corvanta
