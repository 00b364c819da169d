/*
 * Checks the session's money, energy, science and building lifetimes against amounts worked out by
 * hand. A test describes its world with Put and the save's fields, calls Start, and then moves
 * time on with Ticks or ForcedTick; Build and the Player calls act on the running session.
 * Production is paid every second tick, so Ticks(2) after Start brings one payment. Many expected
 * amounts are left as sums to show which costs and yields they contain.
 */
#include "simulation/session_fixture.h"

namespace corvanta {
namespace {

struct Economy : SessionFixture {
    const OreConverterComponent& Converter(Point cell) const { return At(cell).oreConverter(); }
    EngNotation energyMade() const { return logic->GetPlayerEnergyStats().maxProduction; }
};

TEST_F(Economy, EachFactorActsOnItsOwnRates) {
    Put("Reactor", {{0, 0}});
    Put("Office", {{1, 0}});
    Put("Lab", {{2, 0}}, LONG);
    Put("Battery", {{3, 0}});
    Put("Plant", {{4, 0}}, IDLE);
    // With no factors the Reactor makes 16 energy, the Office turns 10 of it into money and 6 are
    // left. Doubling the offices' multiplier raises their capacity to 20, so all 16 become money.
    // Premium 2 multiplies money and energy by 2.5 but not science. Ascension 2 multiplies the
    // rates by 2.25, and storage only by 1.25. The last row carries the rounding of 1.1f widened
    // to double.
    const struct {
        float offices;
        int premium;
        float boost;
        int ascension;
        double money, capacity, surplus, science, storage;
    } cases[] = {
        {1, 0, 1, 0, 10, 10, 6, 2, 250},
        {2, 0, 1, 0, 16, 20, 0, 2, 250},
        {1, 2, 1, 0, 25, 25, 15, 2, 250},
        {1.5, 1, 11, 0, 330, 330, 22, 22, 250},
        {1, 0, 1, 2, 22.5, 22.5, 13.5, 4.5, 312.5},
        {1.1f, 0, 1, 0, 11.00000023841858, 11.00000023841858, 4.99999976158142, 2, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        save.economic.moneyProductionMultiplier = c.offices;
        save.economic.premiumLevel = c.premium;
        save.economic.buildingsBoostMultiplier = c.boost;
        save.economic.buildingsBoostExpireTime = LONG;
        save.map.id = c.ascension;
        Start();
        EXPECT_THAT(logic->GetPlayerMoneyStats().maxOfficesProduction, IsAmount(c.capacity));
        EXPECT_THAT(logic->GetPlayerEnergyStats().maxStore, IsAmount(c.storage));
        // The rate is the energy made over the offices' capacity and is not cut at 1: 16 / 10
        // gives 1.6 in the first case, 16 / 20 gives 0.8 in the second.
        EXPECT_THAT(economic().officesStats().rate, IsAmount((c.money + c.surplus) / c.capacity));
        Ticks(2);
        EXPECT_THAT(money(), IsAmount(1000 + c.money));
        EXPECT_THAT(logic->GetPlayerMaxMoney(), IsAmount(1000 + c.money));
        EXPECT_THAT(logic->GetPlayerEnergy(), IsAmount(c.surplus));
        EXPECT_THAT(logic->GetPlayerScience(), IsAmount(c.science));
    }
}

TEST_F(Economy, EnergyIsCutAtTheCapacityOnlyWhileSomeIsMade) {
    save.economic.energy = {240, 0};
    Put("Reactor", {{0, 0}});
    Put("Battery", {{1, 0}});
    Start();
    Ticks(1);
    EXPECT_FALSE(economic().energy().overflow);
    // The payment falls on this tick: 240 + 16 would be 256, above the Battery's 250.
    Ticks(1);
    EXPECT_TRUE(economic().energy().overflow);

    // With the Reactor gone no energy is made, so the stored 250 stay although the Battery that
    // held them is gone too.
    logic->PlayerErase({{0, 0}, {1, 0}});
    EXPECT_THAT(logic->GetPlayerEnergy(), IsAmount(250));
    EXPECT_TRUE(economic().energy().overflow);
    EXPECT_FALSE(economic().hasOfficesStats());
}

TEST_F(Economy, ALifetimeEndsOnItsTickAndIsRenewedWhileTheMoneyLasts) {
    SetMoney(15);
    Put("Plant", {{0, 0}, {1, 0}}, 3);
    Start();
    Ticks(2);
    EXPECT_FLOAT_EQ(logic->GetLifetime(At({0, 0})), 0.05f);
    // Both Plants end on this tick. Renewing one costs 10 of the 15, and the 5 left cannot pay for
    // the other.
    Ticks(1);
    EXPECT_EQ(TicksLeft(At({0, 0})), 20);
    EXPECT_FALSE(Works({1, 0}));
    EXPECT_THAT(money(), IsAmount(5));
    EXPECT_THAT(logic->GetPlayerMaxMoney(), IsAmount(15));
    EXPECT_THAT(energyMade(), IsAmount(6));
}

TEST_F(Economy, ShortMoneyServesTheOldestFirstThoughTheYoungestTookAFreedSlot) {
    SetMoney(20 + 20);
    Put("Battery", {{0, 0}});
    Put("Lab", {{1, 0}}, 60);
    Start();
    logic->PlayerErase({{0, 0}});
    // The new Lab takes the slot the Battery freed and so may come first in storage, though it is
    // the younger. Equal timers then leave age alone to decide who is served.
    Build("Lab", {{0, 0}});
    At({1, 0}).ReplaceTimer(TimerType::Lifetime, At({0, 0}).timer().expiresAt);
    ASSERT_EQ(TicksLeft(At({0, 0})), TicksLeft(At({1, 0})));
    const auto working = [&] { return std::array{Works({1, 0}), Works({0, 0})}; };

    Ticks(60);
    EXPECT_THAT(working(), ElementsAre(true, false)) << "when both lifetimes end";
    // The renewed Lab has now run out as well and the money is spent, so the next 20 have to
    // choose between two idle Labs.
    Ticks(60);
    logic->PlayerSubsidy({20, 0}, {});
    Ticks(1);
    EXPECT_THAT(working(), ElementsAre(true, false)) << "when both stand idle";
    EXPECT_EQ(Snapshot().map.buildings.at(0).l.at(0).p, Point(1, 0)) << "so that it stays the older after a restart";
}

TEST_F(Economy, ALongForcedTickRenewsOnceAndPaysInFull) {
    Put("Plant", {{0, 0}}, 5);
    Put("Office", {{1, 0}});
    Start();
    settings.TICKS_PER_UPDATE = 60;
    logic->ForcedTick();
    // Renewed once, at the end of the step: 60 + 20 = 80, although the first lifetime ended at 5.
    // The 60 ticks still pay 30 times 6, for one renewal of 10.
    EXPECT_EQ(At({0, 0}).timer().expiresAt, 80);
    EXPECT_THAT(money(), IsAmount(1000 - 10 + 30 * 6));
}

TEST_F(Economy, IdleBuildingsComeBackByThemselvesButPlantsAndLoneShipsDoNot) {
    SetMoney(0);
    Put("Plant", {{0, 0}}, IDLE);
    Put("Ship", {{1, 0}}, IDLE);
    Put("Lab", {{2, 0}}, IDLE);
    Put("Battery", {{3, 0}}, IDLE);
    Start();
    // Money alone wakes nothing; the idle buildings are looked at in the ticks that follow.
    logic->PlayerSubsidy({500, 0}, {});
    EXPECT_FALSE(Works({2, 0}));

    Ticks(5);
    EXPECT_THAT((std::array{Works({0, 0}), Works({1, 0}), Works({2, 0}), Works({3, 0})}),
                ElementsAre(false, false, true, true));
    EXPECT_FALSE(At({3, 0}).hasTimer());
    EXPECT_THAT(money(), IsAmount(500 - 20 - 30));
    EXPECT_THAT(logic->GetPlayerEnergyStats().maxStore, IsAmount(250));
}

TEST_F(Economy, ARefillerRenewsItsOwnShipsButOnArrivalRefillsAll) {
    save.map.stations.push_back({.id = 1});
    Put("Ship", {{0, 0}, {10, 0}}, 1);
    Put("Converter", {{1, 0}, {11, 0}});
    Start();
    Ticks(1);
    EXPECT_THAT(energyMade(), IsAmount(0));

    Build("Refiller1", {{5, 0}});
    // On its arrival the refiller wakes the ships of both stations, 5 energy from each pair. Later
    // it keeps up its own station's ship, and the other runs out.
    EXPECT_THAT(energyMade(), IsAmount(10));
    Ticks(800);
    EXPECT_TRUE(Works({0, 0}));
    EXPECT_FALSE(Works({10, 0}));
    EXPECT_THAT(energyMade(), IsAmount(5));
    EXPECT_THAT(money(), IsAmount(1000 - 60 - 3 * 25));
}

TEST_F(Economy, ATicksRefillsShowOneDeliveryAndPlantsNone) {
    struct : IAnyRefillEventListener {
        void OnAnyRefillEvent(GameEntity, GameEntity target) override { ids.push_back(target.building().id); }
        std::vector<std::string> ids;
    } deliveries;
    Put("Plant", {{0, 0}}, 1);
    Put("Lab", {{1, 0}, {2, 0}}, 2);
    Start();
    logic->CreateGameListener().AddAnyRefillEventListener(deliveries);
    Ticks(3);
    // Two Labs and a Plant are refilled within these ticks. The Labs fall due together and share
    // one event, and the Plant gives none.
    EXPECT_THAT(deliveries.ids, ElementsAre("Lab"));
}

TEST_F(Economy, ShipsShareEquallyAndConvertersUseWhatTheyCan) {
    // Converter, ship, converter, ship in a row, and a converter above the first ship.
    Put("Converter", {{0, 0}, {2, 0}, {1, 1}});
    Put("Ship", {{1, 0}, {3, 0}}, LONG);
    Start();
    EXPECT_EQ(At({1, 0}).ship().convertersCount, 3);
    EXPECT_EQ(logic->GetShipsAroundCount({2, 0}), 2);
    // A ship's 12 are split among the converters beside it. This converter gets 12 / 3 from the
    // first ship and 12 from the second, 16 together, but can turn only 5 into energy.
    EXPECT_THAT(Converter({2, 0}).notClampedProduction, IsAmount(16));
    EXPECT_THAT(energyMade(), IsAmount(4 + 4 + 5));
    std::vector<GameEntity> converters;
    // Two converters use their whole share and the third 5 / 16 of it, so 1 + 1 + 0.3125 = 2.3125
    // shares out of 3 count.
    EXPECT_THAT(logic->GetShipEffectiveProduction(At({1, 0}), converters), IsAmount(12.0 * (2.3125f / 3)));
    EXPECT_THAT(converters, ElementsAre(At({0, 0}), At({2, 0}), At({1, 1})));

    logic->PlayerErase({{1, 1}});
    // With two converters left beside it the first ship gives 6 to each, and the middle one has 6
    // + 12 = 18.
    EXPECT_THAT(Converter({0, 0}).notClampedProduction, IsAmount(6));
    EXPECT_THAT(Converter({2, 0}).notClampedProduction, IsAmount(18));
    logic->PlayerErase({{1, 0}});
    EXPECT_THAT(Converter({0, 0}).production, IsAmount(0));
    EXPECT_THAT(energyMade(), IsAmount(5));
}

} // namespace
} // namespace corvanta
