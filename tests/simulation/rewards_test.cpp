/*
 * Checks what boosts, gifts, store products and time skips add to a running game. The constructor
 * puts three earning buildings into the save before the test body runs, so most expected sums
 * contain half a second of income for each tick played; tests that need still balances clear the
 * buildings first. Products go in through Buy or CheatPurchase, and their results are read both
 * from the session and from the save the keeper holds.
 */
#include "simulation/session_fixture.h"

namespace corvanta {
namespace {

using enum SkinType;

/// Earns 10 money, 2 science and 6 energy a second.
struct Rewards : SessionFixture {
    Rewards() {
        Put("Reactor", {{0, 4}});
        Put("Office", {{1, 4}});
        Put("Lab", {{2, 4}}, LONG);
    }

    EngNotation income() const { return logic->GetPlayerMoneyStats().production; }

    // The skip is only an input entity until the next tick handles it, so that one tick is played
    // in addition to the time skipped.
    void Skip(float seconds) {
        logic->contexts().input().CreateEntity().AddSkipTime(seconds, logic->GetPlayerScience(), money());
        Ticks(1);
    }
};

TEST_F(Rewards, TheOfficesStepWaitsOutItsCooldown) {
    Start();
    logic->PlayerApplyOfficesUpgrade();
    // The first step ran in tick 1. At tick 239 the cooldown still holds, and the refused call
    // runs no tick; one tick later the next step is accepted.
    Ticks(238);
    logic->PlayerApplyOfficesUpgrade();
    EXPECT_EQ(tick(), 239);
    Ticks(1);
    logic->PlayerApplyOfficesUpgrade();
    // The sum is written as the steps add up, in floats, because EXPECT_EQ allows no rounding
    // difference from 1.1.
    EXPECT_EQ(logic->GetMoneyMultiplier(), 1 + 0.05f + 0.05f);
    EXPECT_THAT(income(), IsAmount(10.0 * (1 + 0.05f + 0.05f)));
}

TEST_F(Rewards, ANewBoostReplacesTheRunningOneAndEndsOnItsTick) {
    Start();
    Buy("buildings_boost");
    EXPECT_THAT(income(), IsAmount(110));
    EXPECT_EQ(TicksLeft(logic->GetBuildingsBoostEntity()), 2400);

    logic->PlayerBuildingsBoostAds(100, 2);
    EXPECT_TRUE(economic().buildingsBoost().ads);
    Ticks(3);
    // One tick at 110 a second gives 55, three under the doubling ad boost give 10 each, and the
    // last gives the plain 5. The bought boost had far more time left but does not come back.
    EXPECT_THAT(money(), IsAmount(1000 + 55 + 3 * 10 + 5));
    EXPECT_EQ(Snapshot().economic.buildingsBoostMultiplier, 1);
}

TEST_F(Rewards, GiftsAndCheatsChangeTheBalances) {
    save.map.buildings.clear();
    SetMoney(0);
    Start();
    logic->PlayerDoubleIncome({20, 0}, {1, 0});
    logic->PlayerSubsidy({30, 0}, {2, 0});
    logic->PlayerCheat(CheatType::AddResources);
    logic->PlayerCheat(CheatType::AddResourcesx2);
    Ticks(1);
    EXPECT_THAT((std::array{money(), logic->GetPlayerScience(), logic->GetPlayerEnergy()}),
                ElementsAre(IsAmount(10300), IsAmount(900), IsAmount(300)));

    logic->PlayerCheat(CheatType::ResetResources);
    Ticks(1);
    EXPECT_THAT(money(), IsAmount(0));
    // A reset empties the balance but not the recorded maximum.
    EXPECT_THAT(logic->GetPlayerMaxMoney(), IsAmount(10300));
    EXPECT_EQ(savesWritten(), 2);
}

TEST_F(Rewards, AProductIsGrantedAndSavedWithinItsTick) {
    const struct {
        const char* id;
        double money = 0, science = 0;
        int tools = 0;
        std::vector<int> stations{0};
    } cases[] = {
        {.id = "tools_40", .tools = 40},
        {.id = "tools_100", .tools = 100},
        {.id = "offer_money_1", .money = 36'000},
        {.id = "offer_money_2", .money = 864'000},
        {.id = "offer_money_9"},
        {.id = "offer_science_3", .science = 1'209'600},
        {.id = "station_0", .stations{0, 1}},
        {.id = "station_1_0_alt", .stations{0, 2}},
        {.id = "stations_all_alt", .tools = 200, .stations{0, 1, 2}},
        {.id = "station_1x"},
        {.id = "Premium"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Start();
        log.Clear();
        Buy(c.id);
        EXPECT_EQ(savesWritten(), 1);
        const PlayerSave& saved = keeper.Save();
        // The tick that grants the product also earns 5 money and 1 science.
        EXPECT_THAT(saved.economic.maxMoney, IsAmount(1005 + c.money));
        EXPECT_THAT(saved.economic.science, IsAmount(1 + c.science));
        EXPECT_EQ(saved.inventory.tools.at(0).count, 6 + c.tools);
        std::vector<int> paid;
        for (const StationSave& station : saved.map.stations)
            if (station.isPaid)
                paid.push_back(station.id);
        EXPECT_EQ(paid, c.stations);
    }
}

// The store may hand over one transaction again and again: in one tick, in the next, and after the game started anew.
TEST_F(Rewards, AStoreTransactionIsGrantedOnceHoweverOftenItComes) {
    const struct {
        const char* id;
        double money = 0;
        int tools = 0;
    } cases[] = {{.id = "tools_40", .tools = 40},
                 {.id = "stations_all", .tools = 200},
                 {.id = "offer_money_1", .money = 36'000}};
    // Kept apart because each case below overwrites save with the game it ended in.
    const PlayerSave start = save;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        save = start;
        Start();
        const Product product{.id = c.id, .transactionId = std::string("t.") + c.id};
        logic->CheatPurchase(product);
        logic->CheatPurchase(product);
        Ticks(1);
        logic->CheatPurchase(product);
        Ticks(1);
        // The next Start reads what was saved, so the transaction can be recognised only if its id
        // was saved along with the goods.
        save = keeper.Save();
        Start();
        logic->CheatPurchase(product);
        Ticks(1);
        EXPECT_EQ(logic->DemolisherCount(), 6 + c.tools);
        // Three ticks of income make 15. CheatPurchase runs none itself, so the first two calls
        // meet in one tick.
        EXPECT_THAT(logic->GetPlayerMaxMoney(), IsAmount(1015 + c.money));
        EXPECT_THAT(keeper.Save().purchases.granted, ElementsAre(product.transactionId));
    }
}

TEST_F(Rewards, AGrantLeavesAnOwnedStationAsItIs) {
    save.map.stations.push_back({.id = 1});
    Start();
    Buy("stations_all");
    // Station 1 was already owned without real money. The grant neither marks it as paid nor
    // reports it, and the event below is for station 2 alone.
    EXPECT_FALSE(GetEntitiesWithStation(game(), 1).at(0).station().isPaid);
    EXPECT_THAT(keeper.events, ElementsAre("stations id=2 purch=real level=0", "stations_real_smpl"));
}

TEST_F(Rewards, APurchaseNeverLowersThePremiumLevel) {
    Start();
    // A lower purchase can change the skin but not the level: skin_2 after level 3 puts on Skin2
    // and stays at 3. Buying premium again changes neither.
    const std::tuple<const char*, int, SkinType> steps[] = {
        {"premium", 1, Skin1}, {"skin_3_2", 3, Skin3}, {"skin_2", 3, Skin2}, {"premium", 3, Skin2}};
    for (const auto& [id, level, skin] : steps) {
        Buy(id);
        EXPECT_EQ(logic->PremiumLevel(), level) << id;
        EXPECT_EQ(logic->GetCurrentSkin(), skin) << id;
    }
    // Skin3 was bought first, so the saved order is that of the skins and not of the purchases.
    EXPECT_THAT(keeper.Save().inventory.skins, ElementsAre(Skin2, Skin3));
    EXPECT_THAT(income(), IsAmount(30));
}

TEST_F(Rewards, ClearingAllObstaclesRecallsTheEngineersAndHoldsForNewStations) {
    Put("Base", {{0, 0}});
    save.map.engineers = {{{3, 5}, 100}};
    Start();
    Buy("remove_all_junk");
    logic->PlayerBuyStation(1);
    Point place;
    EXPECT_TRUE(logic->IsStationBought(1));
    // Station 1 was bought after the clearing, so its obstacles must be gone too.
    EXPECT_FALSE(logic->FindObstacle({0, 0}, place));
    EXPECT_EQ(logic->GetFreeEngineers(), 2);
}

TEST_F(Rewards, ATimeSkipCreditsTheRatesAndMovesTheTimers) {
    Put("Base", {{0, 0}});
    save.map.engineers = {{{3, 5}, 1000}};
    save.economic.moneyProductionMultiplierUnlockTime = 240;
    Start();
    Skip(3600);
    EXPECT_THAT(economic().fastCalculate().moneyIncome, IsAmount(36'000));
    EXPECT_THAT(economic().fastCalculate().scienceIncome, IsAmount(7200));
    EXPECT_EQ(economic().fastCalculate().outTime, std::chrono::hours(1));
    // An hour at 6 a second would be 21,600, but the stored energy stops at 200.
    EXPECT_THAT(logic->GetPlayerEnergy(), IsAmount(200));
    EXPECT_EQ(TicksLeft(logic->GetObstacle({3, 5}, true)), 0);
    EXPECT_EQ(TicksLeft(logic->GetMoneyMultiplierEntity()), 0);
    // The lab loses just the one tick that was played. The skip moves the engineer's and the
    // multiplier's timers to zero but leaves this lifetime alone.
    EXPECT_EQ(TicksLeft(At({2, 4})), LONG - 1);
    EXPECT_EQ(savesWritten(), 0);
}

TEST_F(Rewards, ATimeSkipChargesTheShipsThatCanRefill) {
    save.map.buildings.clear();
    save.map.stations.push_back({.id = 1});
    Put("Refiller1", {{0, 0}});
    Put("Ship", {{1, 0}, {10, 0}}, 201);
    Start();
    Skip(1000);
    EXPECT_THAT(money(), IsAmount(1000 - 3 * 25));
    // 1000 seconds are 2000 ticks. After the played tick 200 are left, and three refills of 800 at
    // 25 money each give 200 + 2400 - 2000 = 600.
    EXPECT_EQ(TicksLeft(At({1, 0})), 600);
    Ticks(1);
    // This ship's station has no refiller, so nothing renews it and nothing is charged.
    EXPECT_FALSE(Works({10, 0}));

    // The skip would need 250 refills for 6250 money. The 925 there run out first, and the balance
    // stops at zero.
    Skip(100'000);
    EXPECT_THAT(money(), IsAmount(0));
}

} // namespace
} // namespace corvanta
