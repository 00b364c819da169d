/*
 * Round-trips a player's save through JSON and checks the rules that the save types apply to their
 * own data. Most tests parse with Read and compare by serialising again with ToJson, so a
 * difference in a written member shows up as a difference in text. FULL_SAVE is the shared sample,
 * and several later tests rely on its numbers.
 */
#include "data/player_save.h"
#include "support/fake_clock.h"
#include "support/json_error.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// Must match the writer byte for byte: member order, no spaces, and 11.0 rather than 11. The
// lastTick value is odd and far above 2^53, so a detour through a double would change it.
constexpr std::string_view FULL_SAVE =
    R"({"economic":{"premiumLevel":2,"moneyProductionMultiplier":1.25,"moneyProductionMultiplierUnlockTime":17,)"
    R"("buildingsBoostMultiplier":11.0,"buildingsBoostExpireTime":40,"currentSkin":1,"lastTick":640412345678901237,)"
    R"("money":{"m":1.5,"o":3},"maxMoney":{"m":2500.0,"o":4},"energy":{"m":0.1,"o":0},"science":{"m":7.0,"o":33}},)"
    R"("map":{"id":3,"stations":[{"id":4,"isPaid":true,"modifiedObstacles":[{"pos":{"x":5,"y":6},"damage":4},)"
    R"({"pos":{"x":6,"y":6},"damage":3}]}],"buildings":[{"buildingId":"Ship1","l":[{"p":{"x":7,"y":8},"t":9}]}],)"
    R"("engineers":[{"p":{"x":6,"y":6},"t":100}],"researches":[{"id":"Ship1"}],)"
    R"("upgrades":[{"id":"Ship1.Lifetime","level":2}]},)"
    R"("inventory":{"tools":[{"type":2,"count":6}],"skins":[1,2],"allObstaclesRemoved":true},"tutorial":{"stage":12},)"
    R"("proto":{"buildings":[{"buildingId":"Ship1","upgradeLevel":3}]},"purchases":{"granted":["t1","t2"]}})";

PlayerSave Read(std::string_view text) { return FromJson<PlayerSave>(text, "save.json"); }

TEST(PlayerSave, EveryMemberComesBackExactlyAndInOrder) { EXPECT_EQ(ToJson(Read(FULL_SAVE)), FULL_SAVE); }

TEST(PlayerSave, ACutFileIsNeverMistakenForASave) {
    // Starts at length 0, so empty text has to throw as well.
    for (std::size_t length = 0; length < FULL_SAVE.size(); length += 7)
        EXPECT_THROW(Read(FULL_SAVE.substr(0, length)), JsonError) << length;
}

TEST(PlayerSave, AnOlderFileReads) {
    const PlayerSave save = Read(R"({"map": {"buildings": [{"buildingId": "A", "coords": [{"p": {"x": 1}}]}]}})");
    // The missing y reads as 0 and the missing t as -1. The list is accepted under "coords", but
    // written back as "l".
    EXPECT_EQ(ToJson(save.map.buildings), R"([{"buildingId":"A","l":[{"p":{"x":1,"y":0},"t":-1}]}])");
    EXPECT_EQ(save.economic.moneyProductionMultiplier, 1);
    EXPECT_TRUE(save.economic.IsNewGame());
}

TEST(PlayerSave, AnAbsurdExponentIsRefused) {
    EXPECT_EQ(JsonErrorOf([] { Read(R"({"economic": {"money": {"m": 1, "o": -1000001}}})"); }),
              "save.json: economic.money.o: the exponent is beyond a million");
}

TEST(PlayerSave, AnObstacleIsGoneAtFourDamage) {
    const StationSave station = Read(FULL_SAVE).map.stations.at(0);
    EXPECT_TRUE(station.GetObstacleAt({5, 6})->IsRemoved());
    EXPECT_FALSE(station.GetObstacleAt({6, 6})->IsRemoved());
    // The coordinates of a real obstacle swapped: a cell without one gives null, not an undamaged
    // obstacle.
    EXPECT_EQ(station.GetObstacleAt({6, 5}), nullptr);
}

TEST(PlayerSave, AnAscensionKeepsOnlyWhatLasts) {
    PlayerSave save = Read(FULL_SAVE);
    // Gives the reset an unpaid station to drop. The paid station 4 survives, but without its
    // obstacles.
    save.map.stations.push_back({.id = 2, .isPaid = false});
    save.ResetForAscension();

    EXPECT_EQ(ToJson(save.map), ToJson(MapSave{.id = 3, .stations = {{4, true}}}));
    // Money falls back to 10 and lastTick to 0, while the premium level, multipliers and skin
    // stay.
    EXPECT_EQ(ToJson(save.economic), ToJson(EconomicSave{2, 1.25f, 17, 11, 40, SkinType::Skin2, 0, {10, 0}}));
    EXPECT_EQ(ToJson(save.inventory), ToJson(Read(FULL_SAVE).inventory));
    EXPECT_EQ(save.purchases.granted, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(save.tutorial.stage, 12);
}

TEST(PlayerSave, TimeAwayIsNegativeAfterTheClockWasSetBack) {
    FakeClock clock;
    const EconomicSave economic{.lastTick = clock.utc.ticks()};
    clock.Advance(-std::chrono::hours(2));
    // The negative span is handed on as it is, not clamped to zero.
    EXPECT_EQ(economic.GetSpentTime(), -std::chrono::hours(2));
}

} // namespace
} // namespace corvanta
