/*
 * Plays the two map modes that put markers on cells, one to build and one to demolish, by taps,
 * drags and long presses. A test starts a game with Play, enters a mode through StartBuilding or
 * the "erase" button, marks cells, and then approves, cancels or asks the mode for a tutorial
 * hint. Results are read from the live scene (markers, price colour, arrows) and from the map and
 * its save. Markers are shared between steps, so many expectations build on the taps before them.
 */
#include "data/settings.h"
#include "engine/world/camera.h"
#include "game/map/map_test.h"
#include "map/markers/map_draw_buildings_state.h"
#include "map/markers/map_erase_buildings_state.h"
#include "map/world/building_marker.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

class MarkerModesTest : public MapTest {
protected:
    // Goes straight to the map screen instead of through its buttons. The id must exist in the
    // database, because the result of FindById is dereferenced unchecked. The frame runs before
    // the caller looks at the scene.
    void StartBuilding(const std::string& id) {
        IMapScreen::Instance().StartBuilding(*States::Instance().db()->buildings.FindById(id), std::nullopt);
        Frame();
    }

    // Gives one cell per marker, so a two-cell building counts once, by its info()->pos. The order
    // is that of the scene search, and the ElementsAre expectations depend on it.
    static std::vector<Point> markers() {
        std::vector<Point> cells;
        for (const BuildingMarker* marker : All<BuildingMarker>())
            cells.push_back(marker->info()->pos);
        return cells;
    }

    Color priceColor() const { return Get<Label>("price/text").style().color; }

    /// The cell under the field arrow and the arrow's tip are on the screen, and no picture of the interface is over
    /// them.
    bool IsFieldArrowInSight() const {
        SceneObject& arrow = world().fieldTutorialArrow;
        const Camera& view = *Scene::Instance().camera();
        // An inactive arrow ends the check before its positions are read. Both points have to
        // pass, as a bar may cover the tip while the cell itself is still visible.
        return arrow.isActive() &&
               std::ranges::all_of(std::array{arrow.worldPosition(), arrow.Find("Arrow")->worldPosition()},
                                   [&](Vec2 point) {
                                       const Vec2 onScreen = view.WorldToScreen(point);
                                       return Scene::Instance().canvas().screenRect().Contains(onScreen) &&
                                              PicturesAt(onScreen).empty();
                                   });
    }

    /// No cell near the middle of the view has room for a plant.
    void FillTheStation() {
        const BuildingData& plant = *States::Instance().db()->buildings.FindById("Energy1");
        // The search writes the place it found into cell and the loop builds there, until no place
        // is left. Each build has to use up its place or the loop would not end, so the player
        // needs a large balance.
        for (Point cell; logic().FindPlaceForBuilding(camera().GetCameraPosition(), "Energy1", cell, true);)
            logic().PlayerBuild(plant, {cell});
        Frame();
    }
};

TEST_F(MarkerModesTest, TapsMarkAndUnmarkAndApprovingBuilds) {
    Play(Veteran({25, 0}));
    StartBuilding("Energy1");
    Tap("approve");
    EXPECT_EQ(currentState(), "MapDrawBuildingsState") << "there is nothing to approve";

    // Three plants cost 30 against a balance of 25, so the price shows the alert colour. The last
    // two cells are refused and add nothing to it.
    for (const Point cell : {Point(17, 19), {18, 19}, {19, 19}, {15, 20}, {14, 19}})
        TapCell(cell);
    EXPECT_THAT(markers(), ElementsAre(Point(17, 19), Point(18, 19), Point(19, 19))) << "not on rock or in space";
    EXPECT_EQ(TextOf("price"), "30.00");
    EXPECT_EQ(priceColor(), Theme::ALERT);
    Tap("approve");
    EXPECT_EQ(BuildingAt({17, 19}), "") << "all or none";

    // The refused approval left the markers standing, so this second tap on a marked cell removes
    // its marker. The two that remain are within the 25.
    TapCell({18, 19});
    EXPECT_EQ(priceColor(), Theme::MONEY);
    Tap("approve");
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_THAT(markers(), IsEmpty());
    // A free cell gives an empty string, so two joined names over three cells mean that one of
    // them stayed empty.
    EXPECT_EQ(BuildingAt({17, 19}) + BuildingAt({18, 19}) + BuildingAt({19, 19}), "Energy1Energy1");
    EXPECT_THAT(savedGame().map.buildings.at(0).l, SizeIs(2));
}

TEST_F(MarkerModesTest, ALongPressDecidesWhatTheWholeDragDoes) {
    Play();
    StartBuilding("Energy1");
    // The drag starts on a free cell, so it marks the cells it crosses, 16 to 19.
    Drag(ScreenPointOf({16, 19}), ScreenPointOf({19, 19}), 0.6);
    EXPECT_THAT(markers(), ElementsAre(Point(16, 19), Point(17, 19), Point(18, 19), Point(19, 19)));
    // This one starts on the marked cell 18, so it erases: 18 and 19 lose their markers, and the
    // free cells 20 and 21 do not gain any.
    Drag(ScreenPointOf({18, 19}), ScreenPointOf({21, 19}), 0.6);
    EXPECT_THAT(markers(), ElementsAre(Point(16, 19), Point(17, 19)));

    // The marker appears while the finger is still down, making 2 + 1 = 3. The release then counts
    // as a tap on that marker and brings the number back to 2.
    Press(ScreenPointOf({18, 21}));
    Wait(0.6);
    EXPECT_THAT(markers(), SizeIs(3));
    Release(ScreenPointOf({18, 21}));
    EXPECT_THAT(markers(), SizeIs(2)) << "a long press that never moved ends as a tap on its own marker";

    Tap("cancel");
    EXPECT_THAT(markers(), IsEmpty());
    EXPECT_EQ(BuildingAt({16, 19}), "");
}

TEST_F(MarkerModesTest, ThePriceTurnsGreenWhenTheMoneyArrives) {
    Play(Veteran({5, 0}));
    StartBuilding("Energy1");
    TapCell({18, 19});
    EXPECT_EQ(priceColor(), Theme::ALERT);
    // A balance of 5 was too little and 5 + 5 = 10 is enough. No frame is run before the colour is
    // read, so it has to follow the change of balance directly.
    logic().PlayerSubsidy({5, 0}, {});
    EXPECT_EQ(priceColor(), Theme::MONEY);
}

TEST_F(MarkerModesTest, AWideMarkerCoversBothItsCells) {
    Play();
    StartBuilding("Office3");
    // The marker at 18 also covers 19, so one at 17 would overlap it on 18 and is refused.
    for (const Point cell : {Point(18, 19), {17, 19}, {22, 19}})
        TapCell(cell);
    EXPECT_THAT(markers(), ElementsAre(Point(18, 19)));
    TapCell({19, 19});
    EXPECT_THAT(markers(), IsEmpty());
}

TEST_F(MarkerModesTest, ThereIsNoSecondRefillerOrEngineersBase) {
    for (const std::string id : {"Refiller1", "Engineers1"}) {
        SCOPED_TRACE(id);
        Play();
        StartBuilding(id);
        TapCell({18, 19});
        TapCell({19, 19});
        EXPECT_THAT(markers(), SizeIs(1));
        EXPECT_THAT(TextOf("help"), EndsWith("one is all you need!"));

        // Here the station already owns such a building, so even the first marker is refused.
        Play(With(Veteran(), id, {{17, 19}}));
        StartBuilding(id);
        TapCell({18, 19});
        EXPECT_THAT(markers(), IsEmpty());
    }
}

TEST_F(MarkerModesTest, DemolitionTakesWholeBuildings) {
    Play(With(With(Veteran(), "Office3", {{18, 19}}), "Energy1", {{16, 19}, {17, 19}}));
    Tap("erase");
    // The office stands at 18 and reaches over 19, so a tap on 19 marks it under its own cell, 18.
    // Nothing stands at (20, 20), so no marker appears there.
    for (const Point cell : {Point(19, 19), {16, 19}, {20, 20}})
        TapCell(cell);
    EXPECT_THAT(markers(), ElementsAre(Point(18, 19), Point(16, 19)));
    Tap("approve");
    EXPECT_EQ(BuildingAt({16, 19}) + BuildingAt({17, 19}) + BuildingAt({18, 19}), "Energy1");

    Tap("erase");
    TapCell({17, 19});
    // A second tap on "erase" leaves the mode without demolishing what was marked.
    Tap("erase");
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_THAT(markers(), IsEmpty());
    EXPECT_EQ(BuildingAt({17, 19}), "Energy1");
}

TEST_F(MarkerModesTest, TheBuildHintLeadsFromAFreeCellToTheApproveButton) {
    Play();
    StartBuilding("Energy1");
    auto& mode = *States::State<MapDrawBuildingsState>();
    const SceneObject& cellArrow = world().fieldTutorialArrow;

    mode.SetTutorialBuild({}, {}, {}, "Energy1", true);
    Wait(0.6);
    ASSERT_TRUE(cellArrow.isActive());
    // The cell is worked out from the arrow's position, so the test does not depend on which free
    // cell the hint picks.
    TapCell(MapUtils::VectorToCoords(cellArrow.worldPosition()));
    mode.SetTutorialBuild({}, {}, {}, "Energy1", true);
    EXPECT_FALSE(cellArrow.isActive());
    EXPECT_EQ(Get("BuildMode/tutorialArrow").worldPosition(), Get("approve").worldPosition());

    mode.SetTutorialBuild({}, {}, {}, "Office1", true);
    EXPECT_TRUE(Sees("BottomBar/tutorialArrow")) << "another building is wanted";
    mode.SetTutorialBuild({}, {}, {}, "Office1", false);
    EXPECT_FALSE(Sees("tutorialArrow"));
}

// The hints of both modes stand the arrow on a cell and bring that cell into view, once a stage: after that the
// camera stays where the player takes it.
TEST_F(MarkerModesTest, EachModesHintBringsItsCellIntoViewOnce) {
    for (const bool demolishing : {true, false}) {
        SCOPED_TRACE(demolishing ? "demolition" : "building");
        Play(Veteran({1, 9}));
        if (demolishing) {
            FillTheStation();
            Tap("erase");
        } else {
            StartBuilding("Energy1");
        }
        // The two states are different types, so one side of the conditional is cast to the base
        // they share; the other side then converts to it.
        MarkerMode& mode = demolishing ? static_cast<MarkerMode&>(*States::State<MapEraseBuildingsState>())
                                       : *States::State<MapDrawBuildingsState>();
        Drag({540, 1500}, {540, 700}); // Whatever is to be pointed at now lies under the mode's bar, or below it.
        Wait(0.5);

        mode.SetTutorialBuild({}, {}, {}, "Energy1", true);
        Wait(0.6);
        EXPECT_TRUE(IsFieldArrowInSight());

        Drag({540, 1100}, {540, 700});
        Wait(0.5);
        const Point left = camera().GetCameraPosition();
        // The same hint is asked for again after the player has moved the view, and the camera has
        // to stay exactly where it was left.
        mode.SetTutorialBuild({}, {}, {}, "Energy1", true);
        Wait(0.6);
        EXPECT_EQ(camera().GetCameraPosition(), left);
        Tap(demolishing ? "erase" : "cancel");
    }
}

} // namespace
} // namespace corvanta
