// The developer scene: its start screen with the design profiles, the level list, the level editor and the station
// template editor, all worked by taps and drags.

#include "devtools/levels/editing.h"
#include "devtools/levels/editor_world.h"
#include "devtools/levels/map_editor_state.h"
#include "devtools/start/startup_state.h"
#include "devtools/templates/station_editor_state.h"
#include "engine/scene/scene.h"
#include "game/game_test.h"
#include "map/world/obstacle_view.h"
#include "ui/panels/bus_state.h"

namespace corvanta {
namespace {

using namespace testing;

class EditorsTest : public GameTest {
protected:
    void SetUp() override {
        Launch(SceneKind::Developer);
        WaitUntil([this] { return Sees("Startup/play"); });
    }

    static StaticDatabase& db() { return *States::Instance().db(); }
    static Profiles& profiles() { return States::Instance().profiles(); }

    /// A profile of its own, with nothing in it.
    void UseNewProfile() {
        Tap("addProfile");
        ASSERT_TRUE(db().maps.Maps().empty());
        ASSERT_TRUE(db().templates.Templates().empty());
    }

    static EditorWorld& World(std::string_view name) {
        return dynamic_cast<EditorWorld&>(*Scene::Instance().world().Find(name));
    }

    /// Holds the pointer still on a cell until the editor paints, then drags it to another.
    void Paint(Point from, Point to) { Drag(ScreenPointOf(from), ScreenPointOf(to), 0.7); }

    void Enter(std::string_view field, const std::string& text) {
        Tap(field);
        PressKey(Key::End);
        for (int i = 0; i < 12; ++i)
            PressKey(Key::Backspace);
        Type(text);
        PressKey(Key::Enter);
    }

    static std::vector<Point> GroundOf(const TemplateData& shape) {
        std::vector<Point> cells;
        for (int x = 0; x < shape.width; ++x)
            for (int y = 0; y < shape.height; ++y)
                if (shape.GetGroundAt({x, y}))
                    cells.emplace_back(x, y);
        return cells;
    }

    /// A level of one station on a template of 3 x 2 ground cells.
    static std::shared_ptr<LevelData> AddSmallLevel(int stations = 1) {
        db().templates.AddTemplate(3, 2);
        TemplateData& shape = *db().templates.Templates().back();
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                shape.SetGroundAt({x, y}, true);
        const auto level = db().maps.AddLevel(20, 20);
        for (int station = 0; station < stations; ++station)
            level->stations.push_back({{2 + 4 * station, 2}, shape.id});
        return level;
    }
};

TEST_F(EditorsTest, APaintedTemplateDraggedOntoALevelIsPlayed) {
    UseNewProfile();

    Tap("templates");
    EXPECT_EQ(currentState(), "StationEditorState");
    EXPECT_TRUE(log.Contains("DroneEditorEditTemplateState OnEnter"));
    const TemplateData& shape = *db().templates.Templates().at(0);
    EXPECT_EQ(shape.name, "0");
    EXPECT_EQ(std::pair(shape.width, shape.height), std::pair(20, 20));
    EXPECT_TRUE(Get<Widget>("Ground/selection").isActive());
    Paint({8, 9}, {11, 9});
    Paint({8, 10}, {11, 10});
    EXPECT_THAT(GroundOf(shape), ElementsAre(Point(8, 9), Point(8, 10), Point(9, 9), Point(9, 10), Point(10, 9),
                                             Point(10, 10), Point(11, 9), Point(11, 10)));
    Tap("Forest");
    Paint({9, 10}, {9, 10});
    EXPECT_EQ(shape.GetObstacleAt({9, 10}), ObstacleType::Forest);
    Tap("TemplateEditor/back");
    EXPECT_TRUE(log.Contains("DroneEditorEditTemplateState OnExit"));

    Tap("levels");
    EXPECT_EQ(currentState(), "MapEditorState");
    ASSERT_EQ(db().maps.Maps().size(), 1);
    const LevelData& level = *db().maps.Maps()[0];
    EXPECT_EQ(std::pair(level.width, level.height), std::pair(100, 100));
    const Point target = World("LevelEditor").cameraControl.GetCameraPosition();
    Drag(Get("template0").screenRect().center(), ScreenPointOf(target));
    ASSERT_EQ(level.stations.size(), 1);
    EXPECT_EQ(level.stations[0].point, target);
    EXPECT_EQ(level.stations[0].templateId, shape.id);
    const auto* placed = dynamic_cast<TemplateProxy*>(World("LevelEditor").content.Find("station0"));
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed->ObstacleAt({9, 10}), nullptr);
    EXPECT_EQ(placed->ObstacleAt({9, 10})->position(),
              Vec2(9 * Settings::CELL_WIDTH_UNITS, 10 * Settings::CELL_HEIGHT_UNITS));

    Tap("LevelEditor/back");
    EXPECT_EQ(currentState(), "DroneEditorSelectLevelState");
    Tap("Levels/close");
    Tap("play");
    WaitUntil([this] { return States::Instance().Logic() && !Sees("MapLoading/window"); });
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(logic().GetStationIdAtPosition(target + Point(10, 9)), 0);
    EXPECT_EQ(logic().GetStationIdAtPosition(target + Point(7, 9)), -1);
    EXPECT_TRUE(logic().GetObstacle(target + Point(9, 10), true));

    Wait(1.6, 0.2);
    TapCell(target + Point(10, 9));
    WaitUntil([this] { return States::IsCurrent<BusState>() || currentState() == "BusBuildingState"; }, 3);
}

} // namespace
} // namespace corvanta
