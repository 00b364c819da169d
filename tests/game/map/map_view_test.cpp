/*
 * Checks that the scene of the map agrees with the level and the economy behind it: ground tiles,
 * skins, obstacles, buildings, stations and the passing ship. Changes are made through logic() or
 * the level data, and after a wait for animations the views are collected from the world with All
 * and counted or read. Two tests go below that level and build a ground or a whole map view of
 * their own inside the running world, which they take down again with Deinit.
 */
#include "data/settings.h"
#include "game/map/map_test.h"
#include "map/flight/super_ship_view.h"
#include "map/views/building_view_proxy.h"
#include "map/world/map_station_view.h"
#include "map/world/map_view.h"
#include "map/world/obstacle_bar.h"
#include "map/world/obstacle_view.h"
#include "services/global.h"

namespace corvanta {
namespace {

class MapViewTest : public MapTest {
protected:
    /// How many tiles show each picture, without the folders above the skin's.
    static std::map<std::string, int> TilesOf(SceneObject& ground) {
        // The map sorts by name, which gives the lists in the tests their order and puts "none"
        // before "steel".
        std::map<std::string, int> tiles;
        ground.ForEach<FieldCellView>([&](const FieldCellView& tile) {
            // A tile without a picture is counted as "none"; the others lose the common prefix, so
            // that "world/ground/steel/full" becomes "steel/full".
            ++tiles[tile.sprite() ? tile.sprite()->address.substr(std::strlen("world/ground/")) : "none"];
        });
        return tiles;
    }

    // Takes the folder of the first picture in alphabetical order, so "glacier/full" gives
    // "glacier". A name without a slash is returned whole.
    static std::string SkinOfStation(int index) {
        const std::string piece = TilesOf(*All<MapStationView>().at(index)).begin()->first;
        return piece.substr(0, piece.find('/'));
    }

    static MapView& view() { return MapWindow::Instance().mapView(); }
};

TEST_F(MapViewTest, TheRimFollowsTheGroundAsItIsEdited) {
    Play();
    SceneObject& content = world().Add("Ground");
    TemplateData shape(0, 2, 2);
    shape.SetGroundAt({0, 0}, true);
    GroundView ground;
    ground.BuildField(shape, content, Global::Instance().skin1);
    Wait(0.1);
    // A single cell of ground has one full tile and an outer corner on each of its four sides.
    EXPECT_THAT(TilesOf(content),
                ElementsAre(Pair("none", 8), Pair("steel/full", 1), Pair("steel/outer_0", 1), Pair("steel/outer_1", 1),
                            Pair("steel/outer_2", 1), Pair("steel/outer_3", 1)));

    for (const Point cell : {Point(1, 0), {0, 1}}) {
        shape.SetGroundAt(cell, true);
        // Both arguments are the same cell, so only the surroundings of that cell are brought up
        // to date.
        ground.UpdateCells(cell, cell);
    }
    Wait(0.1);
    const auto edited = TilesOf(content);
    // Three cells now form an L, and the inner corner sits in its notch at the empty cell (1, 1).
    EXPECT_THAT(edited, IsSupersetOf({Pair("steel/full", 3), Pair("steel/inner_1", 1), Pair("steel/outer_1", 2),
                                      Pair("steel/horizontal_0", 1), Pair("steel/vertical_2", 1)}));
    // Building the same shape afresh must give the same counts as the edits did. It also shows
    // that the old tiles are replaced and not added to.
    ground.BuildField(shape, content, Global::Instance().skin1);
    EXPECT_EQ(TilesOf(content), edited);

    ground.Deinit();
    EXPECT_THAT(content.children(), IsEmpty());
}

TEST_F(MapViewTest, OnlyBoughtStationsWearTheSkinAndAPurchaseIsShown) {
    PlayerSave save = Veteran({1, 12});
    save.inventory.skins = {SkinType::Skin3};
    Play(save);
    logic().PlayerSetCurrentSkin(SkinType::Skin3);
    Wait(0.1);
    EXPECT_EQ(SkinOfStation(0), "glacier");
    EXPECT_EQ(SkinOfStation(1), "line");

    logic().PlayerBuyStation(1);
    Wait(1.6);
    EXPECT_EQ(SkinOfStation(1), "glacier");
    // The purchase has also moved the camera to the new station.
    EXPECT_EQ(view().GetStationIdAtPosition(camera().GetCameraPosition()), 1);
}

TEST_F(MapViewTest, AnObstacleShowsItsDamageAndGoesWithItsLastHitPoint) {
    PlayerSave save = Veteran();
    save.map.stations.at(0).modifiedObstacles = {{{15, 20}, 1}};
    Play(save);
    const auto dots = [] {
        return std::ranges::count_if(All<ObstacleBar>().at(0)->children(),
                                     [](const auto& part) { return part->name() == "Dot" && part->isActive(); });
    };
    const std::size_t obstacles = All<ObstacleView>().size();
    // Only the obstacle that the save records as modified has a bar; the untouched ones have none.
    ASSERT_THAT(All<ObstacleBar>(), SizeIs(1));
    EXPECT_EQ(dots(), 3);

    // Two hits take the dots from three to one, and the third hit below removes the obstacle
    // itself.
    for (int hit = 0; hit < 2; ++hit)
        logic().PlayerRemoveObstacle({15, 20}, RemoveObstacleType::Ad);
    Wait(1.2);
    EXPECT_EQ(dots(), 1);

    logic().PlayerRemoveObstacle({15, 20}, RemoveObstacleType::Ad);
    Wait(1);
    EXPECT_THAT(All<ObstacleView>(), SizeIs(obstacles - 1));
}

TEST_F(MapViewTest, OfficesShowHowWellTheyAreSupplied) {
    Play(With(Veteran(), "Office1", {{18, 19}}));
    const BuildingViewProxy& office = *All<BuildingViewProxy>().at(0);
    EXPECT_EQ(office.state(), BuildingState::Zzz);
    logic().PlayerBuild(*States::Instance().db()->buildings.FindById("Energy2"), {{16, 19}, {17, 19}});
    Wait(1);
    EXPECT_EQ(office.state(), BuildingState::Sparks);

    // The office and one of the two plants go, so of three views one remains.
    logic().PlayerErase({{16, 19}, {18, 19}});
    Wait(2);
    EXPECT_THAT(All<BuildingViewProxy>(), SizeIs(1));
}

TEST_F(MapViewTest, TheLevelThatIsPlayedIsDrawnWhateverItsId) {
    Play();
    StaticDatabase& db = *States::Instance().db();
    // After the move the level at place 0 has the id 1, so a view that took the one for the other
    // would draw the wrong level.
    db.maps.MoveLevel(*db.maps.FindLevelData(0), 1);
    IMapScreen::Instance().SwitchToMap();

    const LevelData& played = *db.maps.FindLevelData(0);
    ASSERT_EQ(played.id, 1);
    for (int x = 0; x < played.width; ++x)
        for (int y = 0; y < played.height; ++y)
            ASSERT_EQ(view().GetStationIdAtPosition({x, y}) == 0, logic().GetStationIdAtPosition({x, y}) == 0);
    EXPECT_EQ(All<MapStationView>().at(0)->name(), std::to_string(played.stations[0].templateId));
}

TEST_F(MapViewTest, AStationWithoutATemplateOrADecorationIsLeftOut) {
    Play();
    const StaticDatabase& db = *States::Instance().db();
    // A copy, so that the damage done below does not reach the database.
    LevelData level = *db.maps.FindLevelData(0);
    // Of three stations the first has no template, the second loses its decoration and the third
    // stays whole, hence the single child further down.
    level.stations.resize(3);
    level.stations[0].templateId = StationInfo::NO_TEMPLATE;
    auto& content = world().Add<MapContent>("Other");
    content.Decorate(level, db.templates);
    // Decorate has to run first, as this removes one of the nodes that it has made.
    content.env.Find("1")->Destroy();

    MapView other(logic(), level, logic().contexts(), content, db, camera());
    EXPECT_THAT(log.failures(), ElementsAre(HasSubstr("no template -1"), HasSubstr("no decoration 1")));
    EXPECT_THAT(content.content.children(), SizeIs(1));
    // An event for a station that was left out must pass without failing.
    other.OnAnyStation({}, 1, false);
    // A station that is not there is placed at the centre of the map, and the request is logged as
    // an error.
    EXPECT_EQ(other.GetStationPosition(0), camera().MapBounds().center());
    ExpectLoggedFailure("Invalid station id: 0");
    other.Deinit();
}

TEST_F(MapViewTest, TheSuperShipCrossesOnceAndNotAgainOnAQuickReturn) {
    Play();
    ASSERT_THAT(All<SuperShipView>(), SizeIs(1));
    // Runs a second at a time and stops as soon as the ship is gone, after 300 seconds at the
    // latest.
    for (int seconds = 0; seconds < 300 && !All<SuperShipView>().empty(); ++seconds)
        Frame(1);
    Wait(1);
    EXPECT_FALSE(logic().contexts().game().isSuperShipActive());

    // Entering the map again so soon must not send the ship a second time.
    IMapScreen::Instance().SwitchToMap();
    Wait(2);
    EXPECT_THAT(All<SuperShipView>(), IsEmpty());
}

} // namespace
} // namespace corvanta
