/*
 * Opens the popups of tapped map cells and checks what they tell and do: the figures and warnings
 * of a building, and the ways to clear an obstacle. The tests place buildings on a save with With,
 * start it with Play and tap a cell with Open. Where a building stands matters as much as its
 * kind, because ships and converters work together as neighbours. The obstacle tests also read the
 * saved game, and each of them ends with a check that no popup was closed twice.
 */
#include "base/text.h"
#include "game/shops/shop_test.h"
#include "tutorial/tutorial_db.h"
#include "ui/popups/building_info_state.h"
#include "ui/shops/bank_state.h"
#include "ui/widgets/tutorial_arrow.h"

namespace corvanta {
namespace {

// LEFT, RIGHT and ABOVE share an edge with HERE, and y grows upwards. AWAY is two cells off in
// both directions, so a building there is no neighbour.
constexpr Point HERE{18, 19};
constexpr Point LEFT{17, 19};
constexpr Point RIGHT{19, 19};
constexpr Point ABOVE{18, 20};
constexpr Point AWAY{20, 21};

class BuildingInfoTest : public ShopTest {
protected:
    /// Opens the information of the building at HERE, and checks its figures and its warning's colour and text.
    /// In the figures, a point stands for any character.
    void Expect(const std::string& figures, const std::string& color = "", const std::string& warning = "") {
        SCOPED_TRACE(figures + " " + warning);
        States::Flush();
        Open(HERE);
        ASSERT_EQ(currentState(), "BuildingInfoState");
        // The figures are a regular expression, so their plus signs are escaped while the points
        // stay wild: "1../300s" accepts 100 to 199 seconds, as the ship's timer keeps running.
        EXPECT_THAT(TextOf("BuildingInfo/figures"), MatchesRegex(ReplaceAll(figures, "+", "\\+")));
        EXPECT_THAT(TextOf("BuildingInfo"), Not(AnyOf(HasSubstr("{"), HasSubstr("$"), HasSubstr("nan"))));
        // Leaving out the colour is a check as well: the building must then show no warning at
        // all.
        ASSERT_EQ(Sees("BuildingInfo/warning"), !color.empty());
        if (color.empty())
            return;
        EXPECT_THAT(Get<Image>("BuildingInfo/warning").sprite()->address, EndsWith(color));
        EXPECT_THAT(TextOf("BuildingInfo/warning"), HasSubstr(warning));
    }

    EconomicContext& economy() const { return logic().getEconomicContext(); }
};

TEST_F(BuildingInfoTest, PlainBuildingsShowTheirFiguresAndATapOnTheMapClosesThem) {
    for (const auto& [building, figures] : {std::pair{"Energy2", "+10.00/s"},
                                            {"Research1", "+1.00/s"},
                                            {"Battery1", "+1.00K"},
                                            {"Refiller1", ""},
                                            {"Engineers1", ""}}) {
        Play(With(Veteran(), building, {HERE}));
        Expect(figures);
    }
    // The popup of the loop's last building, Engineers1, is still open here.
    EXPECT_THAT(TextOf("BuildingInfo/description"), EndsWith("\n1/1"));
    TapAt({540, 500});
    EXPECT_EQ(currentState(), "MapState");
}

TEST_F(BuildingInfoTest, AnOfficeWarnsOnlyBeyondAQuarterEitherWay) {
    // Four offices handle 10.00 each, 40.00 together, and each plant yields 10.00. Two plants
    // leave half of the capacity idle, and eight leave 40.00 of 80.00 unsold. Three plants (a
    // quarter idle) and five (a fifth unsold) stay within the limit and give no warning.
    const PlayerSave offices = With(Veteran(), "Office1", {HERE, LEFT, RIGHT, ABOVE});
    const std::vector<Point> row{{16, 18}, {17, 18}, {18, 18}, {19, 18}, {20, 18}, {21, 18}, {17, 21}, {18, 21}};
    const auto withPlants = [&](int count) { Play(With(offices, "Energy2", {row.begin(), row.begin() + count})); };
    withPlants(2);
    Expect("+5.00/10.00/s", "yellow", "<b>50%</b> idle: they sell 20.00 a second out of a possible 40.00");
    withPlants(3);
    Expect("+7.50/10.00/s");
    withPlants(5);
    Expect("+10.00/10.00/s");
    withPlants(8);
    Expect("+10.00/10.00/s", "red", "<b>50%</b> of your energy goes unsold: offices handle 40.00 of the 80.00");
}

TEST_F(BuildingInfoTest, RatiosWithNothingToDivideByAreZero) {
    Play(With(With(Veteran(), "Office1", {HERE}), "OreConverter1", {AWAY}));
    const auto show = [this](Point cell) {
        // The state gets its building directly and is read without a Wait, so the zeroed figures
        // are shown as they were set.
        States::State<BuildingInfoState>()->entity = logic().GetBuildingAt(cell);
        States::Open<BuildingInfoState>();
        return TextOf("BuildingInfo/figures");
    };
    // The sold amounts become zero and the offices' totals are missing altogether. The popup must
    // still show 0.00 and not the result of a division by zero.
    economy().ReplaceMoneyStats(EngNotation::zero, EngNotation::zero);
    economy().RemoveOfficesStats();
    EXPECT_EQ(show(HERE), "+0.00/10.00/s");
    logic().GetBuildingAt(AWAY).ReplaceOreConverter(EngNotation::zero, EngNotation::zero, EngNotation::zero);
    EXPECT_EQ(show(AWAY), "+0.00/s");
}

TEST_F(BuildingInfoTest, ABatteryWarnsWhenMuchOverflows) {
    Play(With(With(Veteran(), "Battery1", {HERE}), "Energy2", {AWAY}));
    Suspend(5min);
    Expect("+1.00K");
    // The ship stands right beside its converter, and the battery is apart from both.
    Play(With(With(With(Veteran(), "Battery1", {HERE}), "Ship2", {AWAY}), "OreConverter2", {AWAY + Point::up}));
    Expect("+1.00K", "red", "<b>25.00K</b> energy is lost");
}

TEST_F(BuildingInfoTest, AConverterWeighsItsOre) {
    Play(With(Veteran(), "OreConverter1", {HERE}));
    Expect("+0.00/125.00/s", "red", "No ship brings ore here");
    // Ship1 brings 250.00 a second and OreConverter1 handles 125.00, so half of the ore is wasted.
    Play(With(With(Veteran(), "OreConverter1", {HERE}), "Ship1", {RIGHT}));
    Expect("+125.00/s", "red", "<b>50%</b> of the ore is wasted");
    // A second converter on the ship's other side takes the other 125.00, and the warning goes.
    Play(With(With(Veteran(), "OreConverter1", {HERE, {20, 19}}), "Ship1", {RIGHT}));
    Expect("+125.00/s");
    // OreConverter2 could handle 25.00K, of which 250.00 is one percent, so 99% is idle.
    Play(With(With(Veteran(), "OreConverter2", {HERE}), "Ship1", {RIGHT}));
    Expect("+250.00/25.00K/s", "yellow", "<b>99%</b> idle");
}

TEST_F(BuildingInfoTest, AShipNamesItsWorstTrouble) {
    // The final 0 leaves the ship without fuel, and the empty purse cannot pay for more, although
    // a converter stands ready.
    Play(With(With(Veteran({}), "Ship1", {HERE}, 0), "OreConverter1", {RIGHT}));
    Expect("+250.00/s 0/300s", "red", "Not enough credits");
    Play(With(Veteran(), "Ship1", {HERE}));
    Expect("+250.00/s 1../300s", "red", "No converter");
    Play(With(With(Veteran(), "Ship2", {HERE}), "OreConverter1", {RIGHT}));
    Expect("+50.00K/s 1../600s", "red", "its fuel costs <sprite=ui/icons/money><b>3.00M");

    PlayerSave profitable = With(With(Veteran(), "Ship1", {HERE}), "OreConverter1", {RIGHT});
    Play(profitable);
    Expect("+250.00/s 1../300s");
    // The same save goes on with one change at a time. The research alone brings the hint at the
    // depot, and building the depot takes it away.
    profitable.map.researches.push_back({"Refiller1"});
    Play(profitable);
    Expect("+250.00/s 1../300s", "yellow", "Fuel Depot");
    Play(With(profitable, "Refiller1", {AWAY}));
    Expect("+250.00/s 1../300s");
}

class ObstaclePopupTest : public ShopTest {
protected:
    static constexpr Point ROCK{20, 17};

    // The log is checked here so that every obstacle test is covered, and before the base class
    // takes the game down.
    void TearDown() override {
        EXPECT_FALSE(log.Contains("Can't pop state")) << "it closed twice";
        ShopTest::TearDown();
    }

    // The save keeps its record of a cleared obstacle, so the damage can still be read after the
    // popup has closed. An obstacle without a record would leave nothing to read.
    int savedDamage() const { return savedGame().map.stations.at(0).GetObstacleAt(ROCK)->damage; }
    int savedTools() const { return savedGame().inventory.tools.at(0).count; }
};

TEST_F(ObstaclePopupTest, AdsAndToolsEachTakeAHitPoint) {
    Play();
    Open(ROCK);
    EXPECT_EQ(TextOf("Obstacle/health"), "4/4");
    EXPECT_EQ(TextOf("engineer/count"), "0/0");
    EXPECT_FALSE(CanTap("Obstacle/engineer"));

    // The ad takes one point and the tool another, which leaves 2 of 4. Only the tool lowers the
    // stock.
    EXPECT_EQ(Watch("Obstacle/watch"), "RemoveObstacle");
    Tap("Obstacle/tool");
    EXPECT_EQ(TextOf("Obstacle/health"), "2/4");
    EXPECT_EQ(TextOf("tool/count"), "5");
    EXPECT_EQ(savedDamage(), 2);
    EXPECT_EQ(savedTools(), 5);

    // The last two points go, and the popup closes by itself with the obstacle.
    Tap("Obstacle/tool");
    Tap("Obstacle/tool");
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(savedDamage(), 4);
}

TEST_F(ObstaclePopupTest, AnEngineersJobCountsDownAndTheButtonWaitsForTheNextVisit) {
    Play(With(Veteran(), "Engineers1", {HERE}));
    Open(ROCK);
    Tap("Obstacle/engineer");
    EXPECT_THAT(savedGame().map.engineers, ElementsAre(Field(&EngineersSave::p, ROCK)));
    Tap("Obstacle/close");
    Wait(60, 1);
    Open(ROCK);
    // The job takes ten minutes. One has passed, and the time spent opening popups may take a few
    // seconds more, hence the two patterns.
    EXPECT_THAT(TextOf("engineer/count"), MatchesRegex("08:5.|09:00"));

    // The job ends while the popup is open. The health follows at once, but the button stays
    // locked until the popup is opened again.
    Suspend(10min);
    Wait(0.6);
    EXPECT_EQ(TextOf("Obstacle/health"), "3/4");
    EXPECT_EQ(TextOf("engineer/count"), "00:00");
    EXPECT_FALSE(CanTap("Obstacle/engineer"));
    Tap("Obstacle/close");
    Open(ROCK);
    EXPECT_EQ(TextOf("engineer/count"), "1/1");
    EXPECT_TRUE(CanTap("Obstacle/engineer"));
}

TEST_F(ObstaclePopupTest, TheStoreSellsToolsAndTheEndOfAllObstacles) {
    PlayerSave save = Veteran();
    // An entry with a count of zero hides the tool button, yet still gives savedTools its first
    // entry to read.
    save.inventory.tools = {{ObstacleType::Forest, 0}};
    Play(save);
    Open(ROCK);
    EXPECT_FALSE(Sees("Obstacle/tool"));
    EXPECT_EQ(Buy("smallTools/buy"), "tools_40");
    EXPECT_EQ(TextOf("tool/count"), "40");
    EXPECT_EQ(Buy("bigTools/buy"), "tools_100");
    EXPECT_EQ(savedTools(), 140);

    EXPECT_EQ(Buy("removeAll/buy"), "remove_all_junk2");
    EXPECT_TRUE(savedGame().inventory.allObstaclesRemoved);
    EXPECT_EQ(currentState(), "MapState");
}

TEST_F(ObstaclePopupTest, ItClosesOnlyItselfAndOnlyOnce) {
    Play();
    Open(ROCK);
    Drag({300, 500}, {500, 400});
    EXPECT_EQ(currentState(), "MapState");
    Wait(2);

    // The obstacle goes, all obstacles go and the camera moves, while another screen covers the popup.
    Open(ROCK);
    Tap("removeAll/buy");
    // The bank covers the popup before the payment is approved, so each reason to close reaches a
    // popup that is not on top. Closing then must not take the bank away in its place.
    States::Instance().Push<BankState>();
    platform.store.Approve();
    camera().FocusAt(HERE, 0.1f, [] {});
    Wait(1);
    EXPECT_EQ(currentState(), "BankState");
    Tap("Bank/close");
    EXPECT_EQ(currentState(), "MapState");
}

// The arrow comes down at the outer end of the way to take, and hides neither the health gauge nor the description.
TEST_F(ObstaclePopupTest, TheTutorialPointsAtTheWayToTakeAndCoversNothingToRead) {
    const struct {
        std::string stage;
        std::string way;
    } hints[] = {{"send_engineer", "Obstacle/engineer"}, {"clear_with_tools", "Obstacle/tool"}};
    for (const auto& [stage, way] : hints) {
        PlayerSave save = With(Veteran(), "Engineers1", {HERE});
        save.tutorial.stage = StageNamed(stage);
        Play(save);
        Point rock;
        ASSERT_TRUE(logic().FindObstacle(camera().GetCurrentPosition(), rock));
        Open(rock);
        const Rect arrow = Get("Obstacle/tutorialArrow/tip/picture").screenRect();
        EXPECT_TRUE(Get(way).screenRect().Contains(Get("Obstacle/tutorialArrow").worldPosition())) << stage;
        for (const char* text : {"Obstacle/health", "Obstacle/description"})
            EXPECT_FALSE(arrow.Overlaps(Get(text).screenRect())) << stage << " covers " << text;

        // Either an engineer or a tool is spent, depending on the hint, so the sum must fall by
        // exactly one. The tap goes to the arrow's own position and has to reach the button
        // beneath.
        const int engineers = logic().GetFreeEngineers();
        const int tools = logic().DemolisherCount();
        TapAt(Get("Obstacle/tutorialArrow").worldPosition());
        EXPECT_EQ(logic().GetFreeEngineers() + logic().DemolisherCount(), engineers + tools - 1) << stage;
    }
}

// The refuel hint glides to its ship, which is no reason to close a popup that the player has opened meanwhile.
TEST_F(ObstaclePopupTest, APopupOpenedDuringTheRefuelHintStaysOpen) {
    PlayerSave save = With(Veteran({1, 4}), "Ship1", {HERE}, 0);
    // The first Play makes the tutorial's stages available for the search. The second one starts
    // the same save at the stage found.
    Play(save);
    const auto& stages = TutorialDB::Of(*States::Instance().db()).data.array;
    save.tutorial.stage =
        int(std::ranges::find(stages, "refuel_ship", &Tutorial::TutorialStageData::description) - stages.begin());
    Play(save);
    ASSERT_TRUE(Sees("tutorialMessage"));
    // The popup opens while the camera may still be gliding to the ship, and the wait lets the
    // glide end before the state is checked.
    Open(ROCK);
    Wait(1);
    ASSERT_EQ(currentState(), "ObstaclesPopupState");
    Tap("Obstacle/close");
    Wait(1);
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_TRUE(Sees("tutorialMessage")) << "the hint is back";
}

} // namespace
} // namespace corvanta
