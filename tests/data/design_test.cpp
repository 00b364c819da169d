/*
 * Checks the design data a game is built from: how catalogues sort and find their entries, how the
 * database passes through JSON, which designs are refused, and how levels and profiles are edited.
 * ReadDesign and the builders below it wrap a fragment in a small design, so that a test spells
 * out only the part it is about. Refusals are compared as whole messages, because each has to lead
 * to the member at fault.
 */
#include "base/random.h"
#include "data/design/profiles.h"
#include "simulation/session_fixture.h"
#include "support/json_error.h"

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <fstream>

namespace corvanta {
namespace {

using testing::ElementsAre;

Profiles ReadDesign(const std::string& members) { return Profiles::Read(JsonReader::Parse("{" + members + "}", "d")); }

/// A profile with one level of one station, the members given taking the place of its own.
std::string WithProfile(const std::string& members) {
    // The given members follow the defaults, so this relies on the later of two equal keys
    // winning: a second "templates" replaces the 1 x 1 one.
    return R"("database": {"dbs": [{"maps": {"maps": [{"width": 1, "height": 1, "stations": [{"templateId": 0}]}]},
        "templates": {"_templates": [{"width": 1, "height": 1, "groundArray": [1], "obstacleArray": [0]}]})" +
           (members.empty() ? "" : ", " + members) + "}]}";
}
std::string WithTemplate(const std::string& members) {
    return WithProfile(R"("templates": {"_templates": [{)" + members + "}]}");
}

TEST(Catalogues, SortAndFindAndCanBeFilledAgain) {
    // The added text starts with a comma because WithProfile closes "database" and ReadDesign
    // supplies the outer braces.
    const Profiles profiles = ReadDesign(WithProfile("") + R"(,
        "buildings": {"energy": [{"name": "Dear", "cost": {"m": 1, "o": 3}}],
                      "ships": [{"name": "Cheap", "cost": {"m": 999}}]},
        "researches": {"researches": [{"queue": 5, "buildings": ["Dear"], "type": 1},
                                      {"queue": 2, "buildings": ["Cheap", "Dear"]}]},
        "upgrades": {"upgrades": [{"buildings": ["Cheap"], "type": 1, "maxLevel": 7}]},
        "stations": {"stations": [{"id": 1}, {"id": 2, "cost": {"m": 5, "o": 0}}]})");
    StaticDatabase& db = *profiles.Current();
    // Lookups find nothing until Init has run.
    EXPECT_EQ(db.buildings.FindById("Dear"), nullptr);
    db.Init();
    // The new cost of 3 million puts station 1 behind station 2, which costs 5, but only once the
    // second Init has sorted again.
    db.stations.FindStation(1)->cost = {3, 6};
    db.Init();

    // Two and not four: a second Init replaces the lists instead of adding to them. Cheap at 999
    // comes before Dear at 1000, although Dear has the smaller mantissa.
    ASSERT_EQ(db.buildings.GetBuildings().size(), 2u);
    EXPECT_EQ(db.buildings.FindById("Cheap"), &db.buildings.GetBuildings()[0]);
    EXPECT_EQ(db.buildings.FindById("cheap"), nullptr);
    // Researches are sorted by queue, so the one with 5 is at index 1. Its type adds ".Refill" to
    // the building's name. Plain "Dear" finds nothing, although the other research lists that
    // building second.
    EXPECT_EQ(db.researches.GetResearch("Dear.Refill"), &db.researches.GetResearches()[1]);
    EXPECT_EQ(db.researches.GetResearch("Dear"), nullptr);
    EXPECT_EQ(db.upgrades.FindUpgrade("Cheap.Lifetime")->maxLevel, 7);
    EXPECT_EQ(db.stations.GetStations()[0]->id, 2);
    EXPECT_EQ(db.stations.FindStation(1)->cost, EngNotation(3, 6));
}

TEST(Catalogues, UpgradesModifyAmountsAndSeconds) {
    const UpgradeData add{.modifier = 10, .modifierType = ModifierType::Add, .baseCost = {200, 0}, .costModifier = 2};
    // 200 x 2^3 = 1600, which is held as 1.6 x 10^3.
    EXPECT_EQ(add.GetModifiedCost(3), EngNotation(1.6, 3));
    EXPECT_EQ(add.GetModified(EngNotation(100, 0), 1), EngNotation(110, 0));
    // The overloads differ for Add: at level 1 an amount of 100 becomes 110, but the whole number
    // 100 becomes 120, so one cannot stand in for the other.
    EXPECT_EQ(add.GetModified(100, 1), 120);
    EXPECT_EQ(add.GetModified(100, INT_MAX), INT_MAX);

    const UpgradeData multiply{.modifier = 1.5};
    EXPECT_EQ(multiply.GetModified(EngNotation(100, 0), 2), EngNotation(225, 0));
    EXPECT_EQ(multiply.GetModified(3, 1), 4);
    EXPECT_EQ(multiply.GetModified(3, 5000), INT_MAX);
}

TEST(Catalogues, ArtChangesEveryThirdLevel) {
    const BuildingData building{.icon = "plain", .view = "view", .levelIcons = {"a", "b", "c"}};
    // Levels up to 3 show the first icon, 4 begins the second and 7 the third, which then stays.
    // INT_MIN has to end at the first icon as well, with no overflow on the way.
    for (const auto& [level, icon] : {std::pair(INT_MIN, "a"), {0, "a"}, {3, "a"}, {4, "b"}, {7, "c"}, {10, "c"}})
        EXPECT_EQ(building.getIcon(level), icon) << level;
    // No views are listed by level here, so the single view serves them all.
    EXPECT_EQ(building.getView(5), "view");
}

TEST(Catalogues, TextsFallBackVisibly) {
    // The key appears twice and the later entry wins, so "old" must not show up.
    auto texts = FromJson<LocalizationItemsSO>(
        R"({"dataArray": [{"key": "Hi", "en": "old"}, {"key": "Hi", "en": "Hi", "pt": "Olá", "pt4br": "Oi"}]})", "t");
    texts.Init();
    EXPECT_EQ(texts.Localize("Hi", Language::pt4br), "Oi");
    // There is no Italian text, so English stands in. An unknown key comes back behind a $, but an
    // empty key stays empty.
    EXPECT_EQ(texts.Localize("Hi", Language::it), "Hi");
    EXPECT_EQ(texts.Localize("Bye", Language::en), "$Bye");
    EXPECT_EQ(texts.Localize("", Language::en), "");
}

TEST(DesignDatabase, EveryMemberComesBackExactlyAndInOrder) {
    constexpr std::string_view TEXT =
        R"({"current":"a","dbs":[{"name":"a","maxEnergyStore":{"m":1.5,"o":3},"maps":{"maps":[{"width":20,"height":30,)"
        R"("id":4,"stations":[{"point":{"x":2,"y":3},"templateId":7}],"name":"Four","isValid":true}]},"templates":)"
        R"({"nextIndex":9,"_templates":[{"id":7,"width":3,"height":2,"name":"Seven","groundArray":[0,0,0,0,0,1],)"
        R"("obstacleArray":[0,2,0,1,0,0]}]}}]})";
    const auto profiles = FromJson<Profiles>(TEXT, "database.json");
    // Compared as text, so a member that is renamed, dropped or moved shows up here.
    EXPECT_EQ(ToJson(profiles), TEXT);

    const TemplateData& shape = *profiles.Current()->templates.FindTemplate(7);
    // Cells are stored row by row: {2, 1} is entry 1 x 3 + 2 = 5, the only 1 in the ground.
    EXPECT_TRUE(shape.GetGroundAt({2, 1}));
    EXPECT_EQ(shape.GetObstacleAt({0, 1}), ObstacleType::Mountain);
    // x is past the width of 3. Without a check of each axis this would reach entry 3, the
    // mountain at {0, 1}.
    EXPECT_EQ(shape.GetObstacleAt({3, 0}), ObstacleType::None);
}

TEST(DesignDatabase, OlderAndOddValuesRead) {
    // "levels" is accepted as another name for "maps", and 1000 is the largest side allowed.
    EXPECT_EQ(FromJson<LevelsDB>(R"({"levels": [{"width": 1, "height": 1000}]})", "d").maps.size(), 1u);
    const auto shape =
        FromJson<TemplateData>(R"({"width": 1, "height": 1, "groundArray": [5], "obstacleArray": [7]})", "d");
    // Any ground value other than 0 counts as ground here, while an obstacle number without a
    // meaning reads as None.
    EXPECT_TRUE(shape.GetGroundAt({0, 0}));
    EXPECT_EQ(shape.GetObstacleAt({0, 0}), ObstacleType::None);
}

TEST(DesignDatabase, BrokenDesignsAreRefusedByName) {
    const std::string inTemplate = "d: database.dbs[0].templates._templates[0].";
    // Each side is checked before the two are multiplied, since 2000000000 x 2000000000 would
    // overflow an int. Ids are shared between building categories, so a ship may not repeat the
    // name of an energy building.
    const std::pair<std::string, std::string> cases[] = {
        {WithTemplate(R"("width": 2, "height": 2, "groundArray": [1, 1, 1])"),
         inTemplate + "groundArray: 3 entries do not fill 2 x 2 cells"},
        {WithTemplate(R"("width": 1, "height": 1, "groundArray": [1])"),
         inTemplate + "obstacleArray: 0 entries do not fill 1 x 1 cells"},
        {WithTemplate(R"("width": 2000000000, "height": 2000000000)"),
         inTemplate + "width: a size of 2000000000 is not between 1 and 1000"},
        {WithProfile(R"("maps": {"maps": [{"width": 5, "height": 0}]})"),
         "d: database.dbs[0].maps.maps[0].height: a size of 0 is not between 1 and 1000"},
        {R"("buildings": {"ships": [{"size": {"y": 1001}}]})",
         "d: buildings.ships[0].size: a size of 1001 is not between 1 and 1000"},
        {R"("buildings": {"energy": [{"name": "A"}], "ships": [{"name": "A"}]})",
         R"(d: buildings.ships[0]: another building has the id "A")"},
        {R"("researches": {"researches": [{}]})",
         "d: researches.researches[0].buildings: at least one building has to be listed"},
        {R"("upgrades": {"upgrades": [{"buildings": ["B"]}]})",
         R"(d: upgrades.upgrades[0].buildings[0]: no building is called "B")"},
    };
    for (const auto& [design, message] : cases)
        EXPECT_EQ(JsonErrorOf([&] { ReadDesign(design); }), message);
}

// Each case changes one thing in the design of the sessions, which reads as it is.
TEST(DesignDatabase, WhatAGameCouldNotBePlayedWithIsRefusedByName) {
    const auto read = [](std::string_view from, std::string_view to) {
        std::string design(SmallDesign());
        const std::size_t at = design.find(from);
        // The text to replace must occur exactly once, or a case would change nothing or the wrong
        // place.
        EXPECT_TRUE(at != std::string::npos && design.find(from, at + 1) == std::string::npos) << from;
        // The min keeps replace from throwing when nothing was found, so the failure above is
        // reported and the other cases still run.
        design.replace(std::min(at, design.size()), from.size(), to);
        return JsonErrorOf([&] { Profiles::Read(JsonReader::Parse(design, "design")); });
    };
    // 34 fits in 40 cells and 35 is refused below, so the station is 6 cells wide and this is the
    // last place that holds it.
    EXPECT_EQ(read(R"({"x": 10, "y": 10})", R"({"x": 34, "y": 34})"), "") << "a station in the level's corner";

    const std::string slots = "design: database.dbs[0].maps.maps[0].stations";
    const std::string outside = "does not lie within the level's 40 x 40 cells";
    // A level put in front becomes the one a game begins on. It gets id 1 where its missing
    // station is the point; in the last case it has no id, reads as 0 and collides with the
    // design's own level, now second. The x of 2147483647 would overflow if the station's width
    // were simply added to it.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"("current": "small")", R"("current": "large")", R"(design: database.current: no profile is called "large")"},
        {R"("current": "small", "dbs": [)", R"("current": "empty", "dbs": [{"name": "empty"}, )",
         "design: database.dbs[0].maps: the profile that is played has no level"},
        {R"({"x": 0, "y": 0}, "templateId": 0})", R"({"x": 0, "y": 0}})",
         slots + "[0].templateId: a game begins on the first station, which has no template"},
        {R"("maps": {"maps": [{)", R"("maps": {"maps": [{"id": 1, "width": 6, "height": 6}, {)",
         "design: database.dbs[0].maps.maps[0].stations: a game begins on the first station, and there is none"},
        {R"({"x": 10, "y": 10}, "templateId": 0})", R"({"x": 10, "y": 10}, "templateId": 5})",
         slots + "[2].templateId: no template has the id 5"},
        {R"({"x": 0, "y": 0})", R"({"x": 900, "y": 900})", slots + "[0].point: the station at {900, 900} " + outside},
        {R"({"x": 10, "y": 10})", R"({"x": 35, "y": 10})", slots + "[2].point: the station at {35, 10} " + outside},
        {R"({"x": 10, "y": 0})", R"({"x": 10, "y": -1})", slots + "[1].point: the station at {10, -1} " + outside},
        {"{}]", R"({"point": {"x": 2147483647, "y": 0}}])",
         slots + "[3].point: the station at {2147483647, 0} " + outside},
        {R"("name": "Reactor")", R"("name": "Lab")",
         R"(design: buildings.research[0]: another building has the id "Lab")"},
        {R"(["Refiller1"])", R"(["Lab"])", R"(design: researches.researches[2]: another research has the id "Lab")"},
        {R"("modifierType": 1, "type": 1})", R"("modifierType": 1})",
         R"(design: upgrades.upgrades[1]: another upgrade has the id "Plant.Production")"},
        {R"({"id": 2,)", R"({"id": 1,)", "design: stations.stations[1]: another station has the id 1"},
        {R"("maps": {"maps": [{)", R"("maps": {"maps": [{"width": 6, "height": 6, "stations": [{"templateId": 0}]}, {)",
         "design: database.dbs[0].maps.maps[1]: another level has the id 0"},
    };
    for (const auto& [from, to, message] : cases)
        EXPECT_EQ(read(from, to), message) << to;
}

// Each design file is read from a copy of the shipped design, with its top replaced by a value of another kind.
TEST(DesignDatabase, AFileWhoseTopIsNoObjectIsRefusedByName) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / "design-tops";
    // Leftovers of an earlier run would make copy_file fail, as it does not overwrite by default.
    fs::remove_all(folder);
    fs::create_directories(folder / "Data");
    fs::copy_file(BuildInfo::assetFolder() / "database.json", folder / "database.json");
    for (const char* name :
         {"Buildings.json", "Researches.json", "Upgrades.json", "Stations.json", "LocalizationItemsSO.json"})
        fs::copy_file(BuildInfo::assetFolder() / "Data" / name, folder / "Data" / name);
    // The untouched copy has to load, or the errors below could have another cause.
    ASSERT_EQ(JsonErrorOf([&] { Profiles::Load(folder); }), "");

    for (const char* file : {"database.json", "Data/Buildings.json", "Data/Researches.json", "Data/Upgrades.json",
                             "Data/Stations.json", "Data/LocalizationItemsSO.json"}) {
        const fs::path path = folder / file;
        const fs::path shipped = folder / "shipped.json";
        fs::copy_file(path, shipped, fs::copy_options::overwrite_existing);
        for (const char* top : {"null", "[]", "7", "\"text\""}) {
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before Load reads it.
            std::ofstream(path, std::ios::trunc) << top;
            EXPECT_EQ(JsonErrorOf([&] { Profiles::Load(folder); }), path.string() + ": expected an object")
                << file << " holding " << top;
        }
        // Put back before the next file is broken, or Load could stop at this one and name the
        // wrong file.
        fs::copy_file(shipped, path, fs::copy_options::overwrite_existing);
    }
}

TEST(DesignDatabase, AResizedTemplateKeepsTheOverlap) {
    TemplateData shape(0, 3, 2);
    // {1, 3} is below the two rows and is ignored; it must not turn up when the shape grows to
    // four.
    for (const Point cell : {Point(1, 1), Point(2, 0), Point(1, 3)})
        shape.SetGroundAt(cell, true);
    // The new size is assigned only after Resize, which needs the old width to find the cells. {1,
    // 1} moves from entry 4 to 1 x 2 + 1 = 3, and {2, 0} is cut off.
    shape.Resize({2, 4});
    shape.width = 2;
    shape.height = 4;
    EXPECT_THAT(ToJson(shape), testing::HasSubstr(R"("groundArray":[0,0,0,1,0,0,0,0])"));
}

TEST(DesignDatabase, LevelsArePlayedByPlaceAndNumberedPastTheHighest) {
    LevelsDB levels;
    EXPECT_EQ(levels.FindLastLevelData(0), nullptr);
    const auto first = levels.AddLevel(5, 5);
    levels.AddLevel(std::make_shared<LevelData>(5, 1, 1));
    levels.AddLevel(std::make_shared<LevelData>(2, 1, 1));
    // One past the highest id, 5, although the last level in the list has id 2.
    EXPECT_EQ(levels.NextLevelId(), 6);
    // FindLastLevelData clamps a place to the list, so 7 gives the last level and -1 the first.
    // FindLevelData does not clamp and returns null past the end.
    EXPECT_EQ(levels.FindLastLevelData(7)->id, 2);

    // Already in front, so nothing moves.
    levels.MoveLevel(*first, -1);
    EXPECT_EQ(levels.FindLastLevelData(-1), first.get());
    levels.MoveLevel(*first, 1);
    EXPECT_EQ(levels.FindLevelData(1), first.get());
    levels.RemoveLevel(*first);
    // The level is no longer in the list, and moving it must leave the others, 5 and 2, as they
    // are.
    levels.MoveLevel(*first, -1);
    EXPECT_EQ(levels.FindLevelData(1)->id, 2);
    EXPECT_EQ(levels.FindLevelData(2), nullptr);
}

TEST(Profiles, AreAddedRenamedAndRemoved) {
    const Random random(1);
    Profiles profiles;
    EXPECT_EQ(profiles.AddAndSetCurrent().name, "default");
    // The last profile cannot be removed.
    EXPECT_FALSE(profiles.RemoveCurrent());
    for (const char* name : {"B", "C"}) {
        EXPECT_EQ(profiles.AddAndSetCurrent().assets, profiles.dbs[0]->assets);
        EXPECT_TRUE(profiles.RenameCurrent(name));
    }
    // A name in use is refused, even when it is the current profile's own.
    EXPECT_FALSE(profiles.RenameCurrent("C"));

    profiles.SetCurrent("B");
    EXPECT_TRUE(profiles.RemoveCurrent());
    EXPECT_THAT(profiles.GetNames(), ElementsAre("default", "C"));
    // C followed B in the list and takes its place as the current one, rather than the first
    // profile.
    EXPECT_EQ(profiles.current, "C");
}

TEST(Profiles, FindANameWhenAllHundredAreTaken) {
    const Random random(1);
    Profiles profiles;
    // profile0 to profile99 are all taken, so a search that stayed below 100 would never end.
    for (int number = 0; number < 100; ++number)
        profiles.dbs.push_back(std::make_shared<StaticDatabase>(StaticDatabase{"profile" + std::to_string(number)}));
    EXPECT_EQ(profiles.AddAndSetCurrent().name, "profile100");
}

} // namespace
} // namespace corvanta
