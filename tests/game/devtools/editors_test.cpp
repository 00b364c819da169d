// The developer scene: its start screen with the design profiles, the level list, the level editor and the station
// template editor, all worked by taps and drags.

#include "base/json.h"
#include "data/settings.h"
#include "devtools/levels/editing.h"
#include "devtools/levels/editor_world.h"
#include "devtools/levels/map_editor_state.h"
#include "devtools/start/startup_state.h"
#include "devtools/templates/station_editor_state.h"
#include "engine/scene/scene.h"
#include "engine/widgets/dropdown.h"
#include "game/game_test.h"
#include "map/world/obstacle_view.h"
#include "tutorial/tutor.h"
#include "tutorial/tutorial_db.h"
#include "ui/panels/bus_building_state.h"
#include "ui/panels/bus_state.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

using namespace testing;

// Starts the developer scene for each test and works its screens as a user would, then reads the
// design data to see what the taps did. Some tests put data straight into the database first,
// before the editor that shows it is opened.
class EditorsTest : public GameTest {
protected:
    void SetUp() override {
        Launch(SceneKind::Developer);
        WaitUntil([this] { return Sees("Startup/play"); });
    }

    // Looked up anew at each call, so after a change of profile it gives the new profile's
    // database. A reference taken earlier still points into the old one.
    static StaticDatabase& db() { return *States::Instance().db(); }
    static Profiles& profiles() { return States::Instance().profiles(); }

    /// A profile of its own, with nothing in it.
    void UseNewProfile() {
        // The button is on the start screen, so a test must have left any editor before it calls
        // this. The new profile becomes the current one at once.
        Tap("addProfile");
        ASSERT_TRUE(db().maps.Maps().empty());
        ASSERT_TRUE(db().templates.Templates().empty());
    }

    static EditorWorld& World(std::string_view name) {
        // The world must exist under that name, and a world of another type makes the cast throw.
        return dynamic_cast<EditorWorld&>(*Scene::Instance().world().Find(name));
    }

    /// Holds the pointer still on a cell until the editor paints, then drags it to another.
    void Paint(Point from, Point to) { Drag(ScreenPointOf(from), ScreenPointOf(to), 0.7); }

    /// Taps a button of the start screen, and waits for the screen to have gone.
    void OpenEditor(std::string_view button) {
        Tap(button);
        Wait(Theme::CLOSE_SECONDS);
    }

    void Enter(std::string_view field, const std::string& text) {
        Tap(field);
        // The caret goes to the end and twelve backspaces empty the field, which is enough for
        // texts of up to twelve characters; of a longer one the beginning would remain. The final
        // Enter hands the text over.
        PressKey(Key::End);
        for (int i = 0; i < 12; ++i)
            PressKey(Key::Backspace);
        Type(text);
        PressKey(Key::Enter);
    }

    /// A level of one station on a template of 3 x 2 ground cells.
    static std::shared_ptr<LevelData> AddSmallLevel(int stations = 1) {
        // Goes straight to the database without the editors, so call it before opening the screen
        // that is to show the level.
        db().templates.AddTemplate(3, 2);
        TemplateData& shape = *db().templates.Templates().back();
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                shape.SetGroundAt({x, y}, true);
        const auto level = db().maps.AddLevel(20, 20);
        // Stations stand four cells apart and are three wide, which leaves a free column between
        // them. Station 1 has its corner at (6, 2) and covers x 6 to 8 and y 2 to 3.
        for (int station = 0; station < stations; ++station)
            level->stations.push_back({{2 + 4 * station, 2}, shape.id});
        return level;
    }
};

// Follows one template through the whole chain: painted in its editor, dropped onto a level,
// played, and left again for the start screen.
TEST_F(EditorsTest, APaintedTemplateDraggedOntoALevelIsPlayed) {
    UseNewProfile();

    OpenEditor("templates");
    EXPECT_EQ(currentState(), "StationEditorState");
    EXPECT_TRUE(log.Contains("DroneEditorEditTemplateState OnEnter"));
    // The profile had no template, so opening the editor has made this one, named 0 and 20 cells
    // square.
    const TemplateData& shape = *db().templates.Templates().at(0);
    EXPECT_EQ(shape.name, "0");
    EXPECT_EQ(std::pair(shape.width, shape.height), std::pair(20, 20));
    // Ground is the tool in hand from the start, so the strokes below need no tap on it first.
    EXPECT_TRUE(Get<Widget>("Ground/selection").isActive());
    Paint({8, 9}, {11, 9});
    Paint({8, 10}, {11, 10});
    // Cells are listed column by column: x grows slowest, and y runs from 9 to 10 within each x.
    EXPECT_THAT(shape.GroundCells(), ElementsAre(Point(8, 9), Point(8, 10), Point(9, 9), Point(9, 10), Point(10, 9),
                                                 Point(10, 10), Point(11, 9), Point(11, 10)));
    Tap("Forest");
    Paint({9, 10}, {9, 10});
    EXPECT_EQ(shape.GetObstacleAt({9, 10}), ObstacleType::Forest);
    Tap("TemplateEditor/back");
    EXPECT_TRUE(log.Contains("DroneEditorEditTemplateState OnExit"));

    OpenEditor("levels");
    EXPECT_EQ(currentState(), "MapEditorState");
    // Opening the level editor in a profile without levels has likewise made one, 100 cells
    // square.
    ASSERT_EQ(db().maps.Maps().size(), 1);
    const LevelData& level = *db().maps.Maps()[0];
    EXPECT_EQ(std::pair(level.width, level.height), std::pair(100, 100));
    // The cell the camera looks at is on the screen, so the template can be dropped there. That
    // cell becomes the station's corner, and the template's own cells count from it.
    const Point target = World("LevelEditor").cameraControl.GetCameraPosition();
    Drag(Get("template0").screenRect().center(), ScreenPointOf(target));
    ASSERT_EQ(level.stations.size(), 1);
    EXPECT_EQ(level.stations[0].point, target);
    EXPECT_EQ(level.stations[0].templateId, shape.id);
    const auto* placed = dynamic_cast<TemplateProxy*>(World("LevelEditor").content.Find("station0"));
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed->ObstacleAt({9, 10}), nullptr);
    // An obstacle's position is relative to its station, so the cell (9, 10) is simply multiplied
    // by the size of a cell.
    EXPECT_EQ(placed->ObstacleAt({9, 10})->position(),
              Vec2(9 * Settings::CELL_WIDTH_UNITS, 10 * Settings::CELL_HEIGHT_UNITS));

    Tap("LevelEditor/back");
    EXPECT_EQ(currentState(), "DroneEditorSelectLevelState");
    Tap("Levels/close");
    Tap("play");
    WaitUntil([this] { return States::Instance().Logic() && !Sees("MapLoading/window"); });
    EXPECT_EQ(currentState(), "MapState");
    // The painted columns were 8 to 11. Column 10 therefore belongs to station 0, while column 7,
    // just left of the stroke, belongs to none and gives -1.
    EXPECT_EQ(logic().GetStationIdAtPosition(target + Point(10, 9)), 0);
    EXPECT_EQ(logic().GetStationIdAtPosition(target + Point(7, 9)), -1);
    EXPECT_TRUE(logic().GetObstacle(target + Point(9, 10), true));

    Wait(1.6, 0.2);
    TapCell(target + Point(10, 9));
    WaitUntil([this] { return currentState() == "BusBuildingState"; }, 3);
    // The panel must have taken the tapped cell along, as that is where a building would go.
    EXPECT_EQ(States::State<BusBuildingState>()->selectedCell, target + Point(10, 9));

    States::Flush();
    Tap("Map/back");
    EXPECT_EQ(currentState(), "StartupState");
    // Leaving the map ends the session, not only its screen.
    EXPECT_EQ(States::Instance().Logic(), nullptr);
    Wait(0.5);
    EXPECT_EQ(TextOf("Startup/profileName"), profiles().current);

    // The game's bars stay behind with the game: the editor has none, and no shop to open without a session.
    OpenEditor("levels");
    EXPECT_FALSE(Sees("RightPanel/shop"));
    EXPECT_FALSE(Sees("TopBar"));
}

TEST_F(EditorsTest, ProfilesAreAddedRenamedSwitchedAndRemoved) {
    EXPECT_EQ(TextOf("Startup/profileName"), "default");
    Tap("addProfile");
    // Copies, because the current name changes with the next tap.
    const std::string second = profiles().current;
    Tap("addProfile");
    const std::string third = profiles().current;
    EXPECT_THAT(second, StartsWith("profile"));
    EXPECT_THAT(profiles().GetNames(), ElementsAre("default", second, third));
    // The dropdown counts from 0, so 2 is the third profile, the one just added.
    EXPECT_EQ(Get<Dropdown>("profiles").selected(), 2);

    // One name is taken and the other is empty. Both are refused, and the field goes back to the
    // name still in force.
    for (const char* refused : {"default", ""}) {
        Enter("profileName", refused);
        EXPECT_EQ(profiles().current, third);
        EXPECT_EQ(TextOf("Startup/profileName"), third);
    }
    // Renaming keeps the profile's place in the list.
    Enter("profileName", "spare");
    EXPECT_THAT(profiles().GetNames(), ElementsAre("default", second, "spare"));

    Tap("profiles");
    Tap(second);
    EXPECT_EQ(States::Instance().db()->name, second);
    Tap("removeProfile");
    // With the second of three profiles gone, the one that followed it is current.
    EXPECT_EQ(profiles().current, "spare");
    EXPECT_EQ(States::Instance().db()->name, "spare");
    Tap("removeProfile");
    // Only the default profile is left by now, and a further tap must not remove it.
    Tap("removeProfile");
    EXPECT_THAT(profiles().GetNames(), ElementsAre("default"));
    EXPECT_EQ(TextOf("Startup/profileName"), "default");
}

// Opening a template in the editor may enlarge its grids, but never its stated size. That happens
// only when both sides are at most 20: 10 x 12 gets grids of 20 x 20, while 25 x 8 and 8 x 21 keep
// their own because one side is longer.
TEST_F(EditorsTest, TheStationEditorPadsOnlyATemplateThatFitsTwentyCells) {
    struct Case {
        Point size;
        Point grids;
    };
    for (const Case& c : {Case{{10, 12}, {20, 20}}, Case{{25, 8}, {25, 8}}, Case{{8, 21}, {8, 21}}}) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        // A fresh profile for each case makes the template under test the first in its list.
        UseNewProfile();
        db().templates.AddTemplate(c.size.x, c.size.y);
        TemplateData& shape = *db().templates.Templates()[0];
        // The last cell, (9, 11) in the first case, would be the first to go if the grids were cut
        // or their cells mixed up.
        shape.SetGroundAt(c.size - Point(1, 1), true);

        OpenEditor("templates");
        EXPECT_EQ(std::pair(shape.width, shape.height), std::pair(c.size.x, c.size.y));
        EXPECT_EQ(std::pair(shape.ground.width(), shape.ground.height()), std::pair(c.grids.x, c.grids.y));
        EXPECT_EQ(std::pair(shape.obstacles.width(), shape.obstacles.height()), std::pair(c.grids.x, c.grids.y));
        EXPECT_TRUE(shape.GetGroundAt(c.size - Point(1, 1)));
        EXPECT_EQ(TextOf("TemplateEditor/width"), std::to_string(c.size.x));
        // Back to the start screen, where the next case adds its profile.
        Tap("TemplateEditor/back");
    }
}

TEST_F(EditorsTest, TheToolsPaintOnlyWhatTheyMay) {
    UseNewProfile();
    OpenEditor("templates");
    const TemplateData& shape = *db().templates.Templates()[0];
    // Ground now lies on columns 8 to 10 of row 8, and the tools below are tried against exactly
    // these cells.
    Paint({8, 8}, {10, 8});
    Tap("Forest");
    Paint({7, 8}, {9, 8}); // The first cell is empty, and stays so.
    Tap("Mountain");
    Paint({10, 8}, {10, 8});
    EXPECT_EQ(shape.GetObstacleAt({7, 8}), ObstacleType::None);
    EXPECT_EQ(shape.GetObstacleAt({8, 8}), ObstacleType::Forest);
    EXPECT_EQ(shape.GetObstacleAt({10, 8}), ObstacleType::Mountain);

    Tap("ObstacleEraser");
    Paint({10, 8}, {10, 8});
    EXPECT_EQ(shape.GetObstacleAt({10, 8}), ObstacleType::None);
    // Erasing an obstacle leaves the ground under it.
    EXPECT_TRUE(shape.GetGroundAt({10, 8}));

    Tap("GroundEraser");
    Paint({8, 8}, {8, 8});
    EXPECT_FALSE(shape.GetGroundAt({8, 8}));
    // Erasing ground takes along the forest that stood on it, since an obstacle may not stand on
    // nothing.
    EXPECT_EQ(shape.GetObstacleAt({8, 8}), ObstacleType::None);
    Tap("Ground");
    Paint({8, 8}, {8, 8});
    EXPECT_TRUE(shape.GetGroundAt({8, 8}));
    // New ground comes bare: the forest erased with the old one must not return.
    EXPECT_EQ(shape.GetObstacleAt({8, 8}), ObstacleType::None);

    // A brush that reaches past the edge paints the edge.
    States::State<StationEditorState>()->Draw(MapDrawerTool::Ground, 1, {-3, 5});
    EXPECT_TRUE(shape.GetGroundAt({0, 5}));
}

TEST_F(EditorsTest, ASizeOutsideOneToAThousandOrAPriceThatIsNotANumberChangesNothing) {
    using Editing::ParseFinite;
    using Editing::ParseSize;
    // The whole text must be a number from 1 to 1000. A trailing letter, a leading space or a
    // value too large for an int is refused as a whole, with nothing read from its beginning.
    for (const char* refused : {"0", "-3", "1001", "", "7x", " 7", "99999999999"})
        EXPECT_EQ(ParseSize(refused), std::nullopt) << refused;
    EXPECT_EQ(ParseSize("1"), 1);
    EXPECT_EQ(ParseSize("1000"), 1000);
    // Infinities and NaN are refused whether they are spelled out or come from an exponent too
    // large for a double, as in 1e999.
    for (const char* refused : {"inf", "nan", "1e999", "-1e400", "", "1.5.", "-"})
        EXPECT_EQ(ParseFinite(refused), std::nullopt) << refused;
    EXPECT_EQ(ParseFinite("2.5"), 2.5);
    // A comma serves as the decimal point too.
    EXPECT_EQ(ParseFinite("2,5"), 2.5);

    UseNewProfile();
    OpenEditor("templates");
    TemplateData& shape = *db().templates.Templates()[0];
    // This cell lies beyond the width of 10 set below, so it shows whether narrowing really drops
    // cells.
    shape.SetGroundAt({15, 3}, true);
    for (const char* refused : {"0", "1001", "-2"}) {
        Enter("TemplateEditor/width", refused);
        EXPECT_EQ(shape.width, 20) << refused;
        EXPECT_EQ(TextOf("TemplateEditor/width"), "20");
    }
    Enter("TemplateEditor/width", "10");
    // The grid follows the width down to 10; the padding to 20 is not applied to a size typed in.
    EXPECT_EQ(std::pair(shape.width, shape.ground.width()), std::pair(10, 10));
    Enter("TemplateEditor/width", "20");
    // Widening brings back empty cells, not those that were cut off.
    EXPECT_FALSE(shape.GetGroundAt({15, 3}));
    Enter("TemplateEditor/name", "Ring");
    EXPECT_EQ(shape.name, "Ring");
    Tap("TemplateEditor/back");

    OpenEditor("levels");
    LevelData& level = *db().maps.Maps()[0];
    for (const char* refused : {"0", "1001", "-5"}) {
        Enter("LevelEditor/width", refused);
        Enter("LevelEditor/height", refused);
    }
    EXPECT_EQ(std::pair(level.width, level.height), std::pair(100, 100));
    Enter("LevelEditor/height", "60");
    EXPECT_EQ(level.height, 60);
}

TEST_F(EditorsTest, PlacedStationsAreMovedRenumberedPricedAndRemoved) {
    UseNewProfile();
    const auto level = AddSmallLevel(4);
    // Stations 0 to 2 can be drawn, and station 3 cannot. It must still keep its place and number
    // in the level through everything that follows.
    level->stations[3].templateId = 99; // Its template is gone.
    OpenEditor("levels");
    EditorWorld& world = World("LevelEditor");
    // Collected anew at each call, and only proxies that are enabled count as shown.
    const auto proxies = [&world] {
        std::vector<TemplateProxy*> found;
        world.content.ForEach<TemplateProxy>([&](TemplateProxy& proxy) {
            if (proxy.isEnabled())
                found.push_back(&proxy);
        });
        return found;
    };
    EXPECT_EQ(proxies().size(), 3);
    const Vec2 item = Get("template0").screenRect().center();
    Drag(item, item - Vec2(300, 40)); // Sideways it only scrolls the list.
    EXPECT_EQ(level->stations.size(), 4);

    // The cell lies inside station 1, whose corner is at (6, 2), but is not the corner itself.
    TapCell({7, 3}); // Station 1.
    ASSERT_TRUE(Sees("LevelEditor/station"));
    EXPECT_EQ(TextOf("LevelEditor/number"), "1");
    // The price belongs to the station number in the database and not to the station placed on
    // this level.
    StationData& slot1 = *db().stations.FindStation(1);
    Enter("LevelEditor/price", "250");
    Enter("LevelEditor/exponent", "6");
    EXPECT_TRUE(slot1.cost.Equals({250, 6}));
    // An exponent this large is refused, and the cost stays as it was.
    Enter("LevelEditor/exponent", "2000000");
    EXPECT_TRUE(slot1.cost.Equals({250, 6}));

    Drag(ScreenPointOf({7, 3}), ScreenPointOf({12, 9}));
    // The corner goes to the cell where the pointer was released, although the drag began one cell
    // inside the station.
    EXPECT_EQ(level->stations[1].point, Point(12, 9));

    // Four stations are numbered 0 to 3, so 4 is refused and nothing moves.
    Enter("LevelEditor/number", "4");
    EXPECT_EQ(level->stations[1].point, Point(12, 9));
    Enter("LevelEditor/number", "0");
    // Number 0 is taken, so the station that had it becomes number 1. The corners (12, 9) and (2,
    // 2) have changed places in the list.
    EXPECT_EQ(level->stations[0].point, Point(12, 9));
    EXPECT_EQ(level->stations[1].point, Point(2, 2));
    EXPECT_EQ(currentState(), "MapEditorState");
    EXPECT_FALSE(Sees("LevelEditor/station"));

    TapCell({2, 2}); // Now station 1.
    Tap("removeStation");
    ASSERT_EQ(level->stations.size(), 3);
    // Later stations move up by one: the former station 2, at (10, 2), is now station 1, and the
    // one without a template is station 2.
    EXPECT_EQ(level->stations[1].point, Point(10, 2));
    EXPECT_EQ(level->stations[2].templateId, 99);
    EXPECT_EQ(proxies().size(), 2);

    Tap("addTemplate");
    EXPECT_EQ(db().templates.Templates().back()->id, 1);
    Tap("template0");
    Tap("deleteTemplate");
    EXPECT_EQ(db().templates.Templates().size(), 1);
    EXPECT_FALSE(Sees("template0"));
    // Deleting a template leaves the stations that used it in the level.
    EXPECT_EQ(level->stations.size(), 3);
}

TEST_F(EditorsTest, TheLevelListAddsMovesRemovesAndOpensLevels) {
    UseNewProfile();
    OpenEditor("levels");
    Tap("LevelEditor/back");
    Wait(0.1);
    EXPECT_TRUE(Sees("level0/selection"));
    Tap("add");
    EXPECT_EQ(currentState(), "MapEditorState");
    Tap("LevelEditor/back");
    ASSERT_EQ(db().maps.Maps().size(), 2);
    const auto added = db().maps.Maps()[1];
    // A level added from the list starts at 8 x 1, unlike the 100 x 100 one that the editor makes
    // for an empty profile.
    EXPECT_EQ(std::tuple(added->id, added->name, added->width, added->height), std::tuple(1, "1", 8, 1));

    Tap("level1");
    Tap("moveRight");
    // It is last already, so moving right changes nothing. Below, the second move left is just as
    // idle at the front.
    EXPECT_EQ(db().maps.Maps()[1], added);
    Tap("moveLeft");
    Tap("moveLeft");
    EXPECT_EQ(db().maps.Maps()[0], added);
    // The entry keeps its level's id as its name and stays selected, even though it now stands
    // first.
    EXPECT_TRUE(Sees("level1/selection"));

    Tap("delete");
    EXPECT_EQ(db().maps.Maps().size(), 1);
    // Deleting leaves no level selected, so there is nothing to edit until one is tapped.
    EXPECT_FALSE(Get<Button>("Levels/edit").isInteractable());
    Tap("level0");
    Tap("Levels/edit");
    EXPECT_EQ(TextOf("LevelEditor/name"), "0");
}

TEST_F(EditorsTest, PlayWithAProfileThatCannotBePlayedSaysWhyAndTouchesNoSave) {
    platform.files.contents["save.json"] = ToJson(GameDriver::Veteran());
    const std::string save = platform.files.contents["save.json"];

    UseNewProfile();
    Tap("play");
    EXPECT_THAT(TextOf("Startup/status"), HasSubstr("no level"));

    const auto level = AddSmallLevel();
    // The only template has id 0, so this station points at none.
    level->stations[0].templateId = 7;
    Tap("play");
    EXPECT_THAT(TextOf("Startup/status"), HasSubstr("no station 0 with a template"));
    EXPECT_TRUE(log.Contains("Cannot play"));
    // Each time the map is asked, it reads the save, and logs what it found there rather than the whole file.
    EXPECT_EQ(log.Count("save.json holds a save on level 0"), 2);
    // The log must not carry the save itself, only the summary counted above.
    EXPECT_FALSE(log.Contains(save));
    Wait(1);
    EXPECT_EQ(currentState(), "StartupState");
    // Refused attempts leave the save byte for byte as it was.
    EXPECT_EQ(platform.files.contents["save.json"], save);

    // With the template found again, the same button starts the game.
    level->stations[0].templateId = 0;
    Tap("play");
    WaitUntil([this] { return States::Instance().Logic() != nullptr; });
}

TEST_F(EditorsTest, EveryProfileHasStagesOfItsOwnAndPlaysThem) {
    // Adds up the start triggers of every stage, to compare two sets of stages by more than their
    // length.
    const auto triggers = [](const TutorialDB& stages) {
        std::size_t count = 0;
        for (const auto& stage : stages.data.array)
            for (const auto& conjunction : stage.startTriggersAnd.conjunctions)
                count += conjunction.GetTriggers().size();
        return count;
    };
    const TutorialDB& first = TutorialDB::Of(db());
    UseNewProfile();
    const TutorialDB& added = TutorialDB::Of(db());
    // Different objects with equal contents: the new profile has a copy of its own and does not
    // share the first one's.
    EXPECT_NE(&added, &first);
    EXPECT_EQ(added.data.array.size(), first.data.array.size());
    EXPECT_EQ(triggers(added), triggers(first));
    // Rules out two sets that agree only because both are empty of triggers.
    EXPECT_GT(triggers(added), 0u);

    AddSmallLevel();
    Tap("play");
    WaitUntil([this] { return States::Instance().Logic() != nullptr; });
    // The game must play the stages of the profile it was started with.
    EXPECT_EQ(&Tutor::Instance().stages(), &added);
}

TEST_F(EditorsTest, ClearingTheSaveKeepsWhatWasBought) {
    PlayerSave bought = GameDriver::Veteran();
    bought.economic.premiumLevel = 1;
    platform.files.contents["save.json"] = ToJson(bought);
    Tap("clearSave");
    EXPECT_EQ(savedGame().economic.premiumLevel, 1);
    EXPECT_EQ(savedGame().tutorial.stage, 0);
}

TEST_F(EditorsTest, LeavingTheTemplateEditorUnsubscribesItFromTheCamera) {
    UseNewProfile();
    OpenEditor("templates");
    // The reference is used after the editor is left, so that the camera can be driven by hand
    // with nobody listening.
    StrategicCameraControl& camera = World("TemplateEditor").cameraControl;
    EXPECT_TRUE(camera.OnCellOver.hasListeners());
    Tap("TemplateEditor/back");
    EXPECT_FALSE(camera.OnCellOver.hasListeners());
    EXPECT_FALSE(camera.OnDragModeSwitched.hasListeners());
    camera.ChangeDragMode(MapDragMode::Draw);
    camera.CellOver({4, 4});
    // In drawing mode this move would have painted the cell had the editor still been subscribed.
    EXPECT_FALSE(db().templates.Templates()[0]->GetGroundAt({4, 4}));
}

TEST_F(EditorsTest, SavingWritesTheDesignOrSaysNothingOfSuccess) {
    OpenEditor("levels");
    Tap("LevelEditor/save");
    // The file holds all the profiles, not only the current one.
    EXPECT_EQ(platform.files.contents["database.json"], ToJson(profiles()));
    EXPECT_TRUE(log.Contains("/database.json"));
    EXPECT_EQ(log.Count("Update and Upload Complete"), 1);

    const std::string written = platform.files.contents["database.json"];
    // The design now differs from the file, so a write that got through would show in its
    // contents.
    db().name = "renamed";
    platform.files.shouldFail = [](std::string_view operation, auto) { return operation == "Write"; };
    Tap("LevelEditor/back");
    Tap("Levels/save");
    // Still the one from the first save: a failed write must not report success.
    EXPECT_EQ(log.Count("Update and Upload Complete"), 1);
    ExpectLoggedFailure("database.json");
    EXPECT_EQ(platform.files.contents["database.json"], written);
}

} // namespace
} // namespace corvanta
