// What the code and the store take for granted about the design in assets/.
#include "data/design/profiles.h"
#include "data/settings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace corvanta {
namespace {

// Runs each test on the design that the game itself loads. The order of the members matters: db
// refers into profiles, so profiles has to be built first and destroyed last. The constructor body
// runs after both are set.
class ShippedDesign : public testing::Test {
protected:
    ShippedDesign() { db.Init(); }

    Profiles profiles = Profiles::Load();
    StaticDatabase& db = *profiles.Current();
};

TEST_F(ShippedDesign, EveryBuildingHasItsPicturesItsUpgradesAndAWayToBeUnlocked) {
    for (const BuildingData& building : db.buildings.GetBuildings()) {
        SCOPED_TRACE(building.name);
        // The addresses are relative to the art folder and carry no extension, so a picture
        // missing for one of these levels fails by its address.
        for (const int level : {1, 4, 7})
            for (const AssetReference& address : {building.getIcon(level), building.getView(level)})
                EXPECT_TRUE(exists(BuildInfo::assetFolder() / "art" / (address + ".svg"))) << address;

        const auto has = [&](const char* upgrade) {
            // An upgrade's id is the building's name plus a suffix, as in "Ship1.Lifetime".
            return db.upgrades.FindUpgrade(building.name + upgrade) != nullptr;
        };
        // These equalities work in both directions: a Refiller must not have a Production upgrade,
        // and any other type must have one. The same goes for lifetimes and for researches.
        EXPECT_EQ(has(".Production"), building.type != BuildingType::Refiller);
        EXPECT_EQ(has(".Lifetime"), building.lifetime > 0);
        EXPECT_EQ(db.researches.GetResearch(building.name) != nullptr, building.type != BuildingType::Energy);
        // Ships and converters find each other by their origins alone.
        EXPECT_TRUE(building.size == Point(1, 1) || building.type == BuildingType::Office);
    }
    // A new player has only the starting money, so the first energy building may not cost more.
    EXPECT_LE(db.buildings.FindById("Energy1")->cost, Settings::PLAYER_START_MONEY);
}

TEST_F(ShippedDesign, OffersEnoughToBuildAndToResearch) {
    // Holds the highest tier of each type. A type enters the map only when a building has it, so
    // the size of the map counts the types in use.
    std::map<BuildingType, int> tiers;
    for (const BuildingData& building : db.buildings.GetBuildings())
        tiers[building.type] = std::max(tiers[building.type], building.tier);
    EXPECT_GE(db.buildings.GetBuildings().size(), 24u);
    EXPECT_EQ(tiers.size(), 8u);
    for (const BuildingType kind : {BuildingType::Research, BuildingType::Battery, BuildingType::Office,
                                    BuildingType::OreConverter, BuildingType::Ship})
        EXPECT_GE(tiers[kind], 3) << ToString(kind);
    for (const char* id : {"Office1", "Research1", "OreConverter1", "Refiller1"})
        EXPECT_NE(db.buildings.FindById(id), nullptr) << id;
    EXPECT_TRUE(std::ranges::any_of(db.buildings.GetBuildings(), [](const BuildingData& building) {
        return building.type == BuildingType::Office && building.size == Point(2, 1);
    }));
    EXPECT_EQ(db.maxEnergyStore, EngNotation(200, 0));

    const auto& researches = db.researches.GetResearches();
    EXPECT_GE(researches.size(), 20u);
    EXPECT_GT(std::ranges::max(researches, {}, &ResearchData::queue).queue, 10);
    EXPECT_EQ(std::ranges::count(researches, ResearchType::Refill, &ResearchData::type), 1);
    // Science needs a lab, so everything up to the first lab is paid in money; energy pays for nothing.
    const int firstLab = db.researches.GetResearch("Research1")->queue;
    for (const ResearchData& research : researches) {
        // Comparing the names lets a failure print a readable currency.
        EXPECT_NE(ToString(research.currency), ToString(Currency::Energy)) << research.Id();
        if (research.queue <= firstLab) {
            EXPECT_EQ(ToString(research.currency), ToString(Currency::Money)) << research.Id();
        }
    }
}

TEST_F(ShippedDesign, StationsTakeManyIrregularShapesWithObstacles) {
    // Only templates that some map uses are examined, and each of them once, however many stations
    // share it.
    std::set<int> used;
    for (const auto& level : db.maps.Maps())
        for (const StationInfo& slot : level->stations)
            used.insert(slot.templateId);
    EXPECT_EQ(db.maps.Maps().size(), 3u);

    // The width is part of the key because the ground is a flat list of rows: the same six cells
    // could be 2 by 3 or 3 by 2. Duplicates collapse, so the size counts distinct shapes.
    std::set<std::pair<int, std::vector<bool>>> shapes;
    for (const int id : used) {
        const TemplateData& shape = *db.templates.FindTemplate(id);
        SCOPED_TRACE(shape.name);
        std::vector<bool> ground;
        int obstacles = 0;
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x) {
                ground.push_back(shape.GetGroundAt({x, y}));
                obstacles += shape.GetObstacleAt({x, y}) != ObstacleType::None;
            }
        EXPECT_GT(std::ranges::count(ground, false), 0) << "a plain rectangle";
        EXPECT_GT(obstacles, 0);
        shapes.emplace(shape.width, ground);
    }
    EXPECT_GE(shapes.size(), 12u);
}

TEST_F(ShippedDesign, UpgradesDoNotCompoundAndTheCrewReachesFour) {
    // A pair can be inserted only once, so a second upgrade of the same type for the same building
    // makes emplace report false. Two such upgrades would both act on one value.
    std::set<std::pair<std::string, UpgradeType>> seen;
    for (const UpgradeData& upgrade : db.upgrades.GetUpgrades())
        for (const std::string& building : upgrade.buildings)
            EXPECT_TRUE(seen.emplace(building, upgrade.type).second) << upgrade.Id();

    const UpgradeData& crew = *db.upgrades.FindUpgrade("Engineers1.Production");
    EXPECT_EQ(crew.GetModified(db.buildings.FindById("Engineers1")->production, crew.maxLevel).ToInt(), 4);
}

TEST_F(ShippedDesign, StationPricesMatchTheStoresTiers) {
    // Only the exponent of a price is pinned, so a cost may change freely while its exponent stays
    // within these bounds. Stations 2 to 9 must all exist, as the result is dereferenced
    // unchecked.
    const auto exponentOf = [&](int station) { return db.stations.FindStation(station)->cost.o; };
    EXPECT_LE(exponentOf(2), 6);
    EXPECT_THAT((std::array{exponentOf(3), exponentOf(4)}), testing::Each(testing::AnyOf(9, 12)));
    EXPECT_THAT((std::array{exponentOf(5), exponentOf(6), exponentOf(7)}), testing::Each(15));
    EXPECT_THAT((std::array{exponentOf(8), exponentOf(9)}), testing::Each(testing::Ge(18)));
}

TEST_F(ShippedDesign, StationsKeepClearOfEachOtherAndOfTheLevelsEdge) {
    constexpr int CLEARANCE = 2; // Room for the rims.
    for (const auto& level : db.maps.Maps()) {
        ASSERT_EQ(level->stations.size(), 10u);
        // Maps a cell to the station that claimed it first, across the whole level.
        std::unordered_map<Point, const StationInfo*> claimed;
        for (const StationInfo& slot : level->stations) {
            SCOPED_TRACE(level->name + " at " + slot.point.ToString());
            const TemplateData* shape = db.templates.FindTemplate(slot.templateId);
            ASSERT_NE(shape, nullptr);
            // The smallest of the left, top, right and bottom margins. In a level 40 wide, a shape
            // 6 wide at x = 32 leaves 40 - 32 - 6 = 2 on the right, which just passes.
            EXPECT_GE(std::min({slot.point.x, slot.point.y, level->width - slot.point.x - shape->width,
                                level->height - slot.point.y - shape->height}),
                      CLEARANCE);

            for (int index = 0; index < shape->width * shape->height; ++index) {
                const Point cell(index % shape->width, index / shape->width);
                if (!shape->GetGroundAt(cell)) {
                    // An obstacle needs ground under it.
                    EXPECT_EQ(shape->GetObstacleAt(cell), ObstacleType::None);
                    continue;
                }
                // Every ground cell claims its neighbours. When a cell is taken, emplace keeps and
                // returns the first owner, so a claim by a second station fails. Ground at x = 5
                // and at x = 7 in one row would both claim x = 6.
                for (const Point step : Point::directions)
                    EXPECT_EQ(claimed.emplace(slot.point + cell + step, &slot).first->second, &slot);
            }
        }
    }
}

} // namespace
} // namespace corvanta
