/*
 * Checks how researches, upgrades, ascensions and station purchases are opened, paid for and
 * saved. A command takes effect in a simulation tick, so what happens earlier in that tick, such
 * as a plant's renewal, can use up the money it counted on. The tests set a balance that covers
 * just part of what is asked, and read the outcome from the prototypes, the standing buildings and
 * the save.
 */
#include "simulation/session_fixture.h"

namespace corvanta {
namespace {

struct Progress : SessionFixture {
    void Research(const std::string& id) { logic->PlayerBuyResearch(*db().researches.GetResearch(id)); }
    void Upgrade(const std::string& id) { logic->PlayerBuyUpgrade(*db().upgrades.FindUpgrade(id)); }

    // Writes the offered researches as one string in the order they are visited, with + before an
    // open one and - before one that is shown but still closed.
    std::string Offered() const {
        std::string text;
        logic->iterateAvailableResearches(
            [&](const ResearchData& data, bool isOpen) { text += (isOpen ? "+" : "-") + data.Id(); });
        return text;
    }
};

TEST_F(Progress, ResearchesOpenEachOtherAndAtLastTheAscension) {
    save.map.id = 2;
    save.economic.science = {70, 0};
    save.economic.energy = {100, 0};
    Start();
    EXPECT_EQ(Offered(), "+Lab-Plant.Refill");
    EXPECT_FALSE(logic->GetBuildingProto("Battery").isUnlocked);
    EXPECT_FALSE(logic->HasEnoughResources({1, 0}, Currency::Energy));

    Research("Lab");
    EXPECT_EQ(Offered(), "+Plant.Refill-Refiller1");
    EXPECT_TRUE(logic->GetBuildingProto("Battery").isUnlocked);
    Research("Plant.Refill");
    logic->PlayerAscension();
    // The two researches took a tick each. The ascension was refused, as Refiller1 is still
    // missing, and ran none.
    EXPECT_EQ(tick(), 2);
    EXPECT_FALSE(logic->IsRefillerOpened());

    Research("Refiller1");
    EXPECT_TRUE(logic->IsRefillerOpened());
    EXPECT_THAT((std::array{logic->GetPlayerScience(), money(), logic->GetPlayerEnergy()}),
                ElementsAre(IsAmount(20), IsAmount(900), IsAmount(70)));
    logic->PlayerAscension();
    EXPECT_EQ(logic->GetResearchLevel(), 303);
}

// Past the top the production that the ascensions raise would no longer be a number, and a save could not hold it.
TEST_F(Progress, TheAscensionsStopAtTheirTop) {
    // With every research done, the number of ascensions is all that can hold the next one back.
    for (const ResearchData& research : db().researches.GetResearches())
        save.map.researches.push_back({research.Id()});
    for (const int ascensions : {Settings::ASCENSION_TOP - 1, Settings::ASCENSION_TOP}) {
        save.map.id = ascensions;
        Start();
        EXPECT_EQ(logic->IsAscensionEnabled(), ascensions < Settings::ASCENSION_TOP) << ascensions;
        logic->PlayerAscension();
        EXPECT_EQ(Snapshot().map.id, Settings::ASCENSION_TOP) << ascensions;
    }
}

TEST_F(Progress, AResearchIsDroppedWhenARenewalTookItsMoneyFirst) {
    SetMoney(105);
    Put("Plant", {{0, 0}}, 1);
    Start();
    ASSERT_TRUE(logic->HasEnoughResources({100, 0}, Currency::Money));
    // The plant's last tick runs out in the same tick. Its renewal takes 10 first, and the 95 left
    // are short of the 100 that were there when the player asked.
    Research("Plant.Refill");
    EXPECT_FALSE(logic->HasResearch("Plant.Refill"));
    EXPECT_THAT(money(), IsAmount(95));
}

TEST_F(Progress, ARefillResearchRestartsThePlantsThatTheMoneyCovers) {
    SetMoney(125);
    Put("Plant", {{0, 0}, {1, 0}, {2, 0}}, IDLE);
    Start();
    Research("Plant.Refill");
    // The research takes 100 of the 125. The 25 left restart two plants at 10 each, which give 6
    // each, and the third stays idle.
    EXPECT_THAT(money(), IsAmount(5));
    EXPECT_THAT(logic->GetPlayerEnergyStats().maxProduction, IsAmount(12));
}

TEST_F(Progress, UpgradesGrowDearerUpToTheirLastLevel) {
    save.map.id = 1;
    Put("Plant", {{0, 0}}, 20);
    Start();
    // Each level costs half as much again: 100, 150, 225. The fourth attempt would be affordable
    // with 525 left, so it is the last level that stops it.
    for (int attempt = 0; attempt < 4; ++attempt)
        Upgrade("Plant.Production");
    Upgrade("Plant.Lifetime");
    EXPECT_THAT(money(), IsAmount(1000 - 100 - 150 - 225 - 1));
    // The base of 6 is raised by one ascension (1.5) and doubled by each of three levels (8).
    EXPECT_THAT(logic->GetPlayerEnergyStats().maxProduction, IsAmount(6 * 1.5 * 8));
    EXPECT_EQ(logic->GetBuildingProto("Plant").lifetimeSeconds, 30);
    EXPECT_EQ(logic->GetBuildingProto("Plant").visualUpgradeLevel, 5);
    // A longer lifetime does not reach the plant already running: its 20 ticks are less by the
    // five that the upgrade commands took.
    EXPECT_EQ(TicksLeft(At({0, 0})), 15);
}

TEST_F(Progress, ARefusedUpgradeIsSavedAtLevelZero) {
    SetMoney(99);
    Start();
    Upgrade("Plant.Production");
    // The refused upgrade still leaves an entry in the save, so a reader must not take an entry as
    // proof of a purchase.
    EXPECT_EQ(keeper.Save().map.upgrades.at(0).level, 0);
    EXPECT_THAT(money(), IsAmount(99));
}

TEST_F(Progress, UpgradesReachTheBuildingsThatStand) {
    Put("Ship", {{0, 0}}, LONG);
    Put("Converter", {{1, 0}});
    Put("Ship", {{2, 0}}, IDLE);
    Put("Base", {{3, 0}});
    save.map.engineers = {{{3, 5}, 100}};
    Start();
    for (const char* id : {"Ship.Production", "Converter.Production", "Base.Production"})
        Upgrade(id);
    EXPECT_THAT(At({1, 0}).oreConverter().notClampedProduction, IsAmount(24));
    EXPECT_THAT(logic->GetPlayerEnergyStats().maxProduction, IsAmount(20));
    // One of the three engineers is out at (3, 5), where the save had sent him.
    EXPECT_EQ(logic->GetFreeEngineers(), 2);
    EXPECT_EQ(logic->GetMaxEngineers(), 3);
}

// Each ascension multiplies the heads by 1.5, and from a thousand on the number type keeps them as 1.31K.
TEST_F(Progress, AnEngineersBaseHasAllItsHeadsBuiltOrUpgraded) {
    // The fraction is dropped: 2 * 1.5^15 is 875.8 and gives 875, and 2 * 1.5^16 is 1313.7 and
    // gives 1313. Heads counted from the rounded 1.31K would come to 1310.
    for (const auto& [ascensions, heads] : {std::pair{0, 2}, {15, 875}, {16, 1313}, {20, 6650}}) {
        save.map.id = ascensions;
        Start();
        Build("Base", {{0, 0}});
        EXPECT_EQ(logic->GetMaxEngineers(), heads) << "built after " << ascensions << " ascensions";
        Upgrade("Base.Production");
        EXPECT_EQ(logic->GetMaxEngineers(), heads + 1) << "upgraded after " << ascensions << " ascensions";
        EXPECT_EQ(logic->GetFreeEngineers(), heads + 1);
    }
}

TEST_F(Progress, AStationIsBoughtOnceAndOnlyWithEnoughMoney) {
    save.map.researches = {{"Lab"}};
    Start();
    for (const int id : {1, 1, 2})
        logic->PlayerBuyStation(id);
    // Station 1 costs 600 and is charged once. The 400 left do not pay for station 2.
    EXPECT_THAT(money(), IsAmount(400));
    EXPECT_EQ(logic->GetStationIdAtPosition({15, 5}), 1);
    EXPECT_EQ(HitPoints({15, 5}), 4);
    EXPECT_FALSE(logic->IsStationBought(2));
    // isPaid marks a purchase with real money, so a station bought with game money is saved
    // without it.
    EXPECT_FALSE(keeper.Save().map.stations.at(1).isPaid);
    EXPECT_THAT(keeper.events, ElementsAre("stations id=1 purch=soft level=1", "stations_soft_smpl"));
}

TEST_F(Progress, AStationThatTheLevelLacksIsAnErrorAndCostsNothing) {
    Start();
    // The level's stations are 0 to 2. The product's number is one below its station's, so
    // station_8_0 asks for station 9.
    for (const int id : {-1, 3, 4})
        logic->PlayerBuyStation(id);
    Buy("station_8_0");
    EXPECT_THAT(log.failures(), SizeIs(4));
    EXPECT_THAT(keeper.Save().map.stations, SizeIs(1));
    EXPECT_THAT(money(), IsAmount(1000));
    EXPECT_THAT(keeper.events, IsEmpty());
}

} // namespace
} // namespace corvanta
