/*
 * Checks that a save loads into the same game it was taken from, and that a save with entries or
 * numbers the design does not allow still gives a playable one. A test fills save, or parses it
 * from text, calls Start, and then reads the session, the log and the fake device's files. World
 * turns a session into one string, so two sessions can be compared whole. When loading skips or
 * changes something, it is expected to log a line for it and to keep the text of the file as
 * save.json.bad.
 */
#include "base/json.h"
#include "simulation/session_fixture.h"

#include <random>

namespace corvanta {
namespace {

struct Loading : SessionFixture {
    /// The snapshot without the orders that mean nothing, and what loading has to work out again.
    std::string World() const {
        // Sorts a copy, so the session's own order is untouched. The order of the stations does
        // matter to a save and has its own test, ASecondWriteOfASaveIsTheFirstByteForByte.
        PlayerSave now = Snapshot();
        std::ranges::sort(now.map.stations, {}, &StationSave::id);
        std::ranges::sort(now.map.buildings, {}, &BuildingPackSave::buildingId);
        std::ranges::sort(now.map.researches, {}, &ResearchSave::id);
        std::ranges::sort(now.map.upgrades, {}, &UpgradeSave::id);
        const auto byCell = [](Point cell) { return std::pair(cell.x, cell.y); };
        std::ranges::sort(now.map.engineers, {}, [&](const EngineersSave& job) { return byCell(job.p); });
        for (StationSave& station : now.map.stations)
            std::ranges::sort(station.modifiedObstacles, {}, [&](const ObstacleSave& hit) { return byCell(hit.pos); });
        // Nine significant digits leave room for rates that differ in their last bits because
        // loading adds them up in another order.
        return fmt::format(
            "{} rates {:.9g} {:.9g} {:.9g} {:.9g} engineers {}/{}", ToJson(now),
            logic->GetPlayerMoneyStats().production.ToDouble(), logic->GetPlayerScienceStats().production.ToDouble(),
            logic->GetPlayerEnergyStats().maxProduction.ToDouble(), logic->GetPlayerEnergyStats().maxStore.ToDouble(),
            logic->GetFreeEngineers(), logic->GetMaxEngineers());
    }

    // Makes one move, which the session may well refuse; the test asks only that the state stays
    // loadable.
    void PlayAtRandom(std::mt19937& dice) {
        // A plain remainder of the generator's output, because the standard fixes the numbers of
        // mt19937 but not those of the distributions. The same seed therefore gives the same rolls
        // with each library. The number of sides must not be 0, so oneOf needs a list with
        // something in it.
        const auto roll = [&](std::size_t sides) { return static_cast<int>(dice() % sides); };
        const auto oneOf = [&](const auto& list) -> auto& { return list[roll(list.size())]; };
        // Braces evaluate from left to right, which keeps the order of the rolls fixed. The cell
        // has x in 0 to 6 or 10 to 16 and y in 0 to 6.
        const Point cell{roll(7) + 10 * roll(2), roll(7)};
        switch (roll(12)) {
        case 0: return logic->PlayerErase({cell});
        case 1: return logic->PlayerRefill(cell);
        case 2: return logic->PlayerRemoveObstacle({cell.x, 5}, RemoveObstacleType(roll(3)));
        case 3: return logic->PlayerBuyResearch(oneOf(db().researches.GetResearches()));
        case 4: return logic->PlayerBuyUpgrade(oneOf(db().upgrades.GetUpgrades()));
        // oneOf returns a reference into this temporary array, which lives until the whole call to
        // Buy is over.
        case 5: return Buy(oneOf(std::array{"station_0", "buildings_boost", "skin_2", "tools_40"}));
        case 6: return logic->PlayerApplyOfficesUpgrade();
        case 7:
            // One tick may cover 1 to 300 ticks here. The setting goes back to 1 afterwards so
            // that the other moves run on single ticks.
            settings.TICKS_PER_UPDATE = 1 + roll(300);
            logic->ForcedTick();
            settings.TICKS_PER_UPDATE = 1;
            return;
        // Rolls 8 to 11 end here, so a third of the moves build, with two neighbouring cells
        // given.
        default: return logic->PlayerBuild(oneOf(db().buildings.GetBuildings()), {cell, cell + Point::right});
        }
    }
};

TEST_F(Loading, AnyGameComesBackFromItsSaveAsItWas) {
    // A fixed seed, so that a failing round can be played again.
    std::mt19937 dice(7);
    SetMoney(20'000);
    Start();
    for (int round = 0; round < 25; ++round) {
        for (int move = 0; move < 12; ++move) {
            PlayAtRandom(dice);
            ASSERT_GE(money().m, 0);
        }
        // Commands and the passing marks of a tick must be gone before the snapshot, for a session
        // that has just been loaded would not have them.
        ASSERT_EQ(logic->contexts().input().count(), 0);
        const auto leftOvers =
            GameMatcher::AnyOf(GameMatcher::TimerStopped, GameMatcher::SaveGame, GameMatcher::RefillEvent,
                               GameMatcher::EngineerSentEvent, GameMatcher::BuildingRemovedInfo);
        ASSERT_EQ(game().GetGroup(leftOvers).count(), 0);

        const std::string played = World();
        // Goes through text, so writing and reading JSON are tested along with the loading. The
        // next round plays on in the loaded session, and a small difference would show later even
        // if it were missed here.
        save = FromJson<PlayerSave>(ToJson(Snapshot()), "snapshot");
        Start();
        ASSERT_EQ(World(), played) << "round " << round;
    }
    // Guards against a run in which most moves were refused and there was little to compare.
    EXPECT_GT(game().GetGroup(GameMatcher::Building).count(), 20);
    EXPECT_THAT(log.failures(), IsEmpty());
}

TEST_F(Loading, TimersAndToolsAreReadAsSaved) {
    Put("Plant", {{0, 0}}, 7);
    Put("Plant", {{1, 0}}, UNLIMITED);
    Put("Reactor", {{2, 0}}, UNLIMITED);
    save.economic.buildingsBoostMultiplier = 3;
    save.inventory.tools = {{ObstacleType::Mountain, 9}, {ObstacleType::Forest, 0}};
    Start();
    EXPECT_EQ(TicksLeft(At({0, 0})), 7);
    EXPECT_FALSE(Works({1, 0}));
    // The running Plant gives 6 and the Reactor 16; the unlimited Plant stands idle, while the
    // unlimited Reactor works. The boost of 3 was saved without an expiry time and does not act,
    // or the sum would be 66.
    EXPECT_THAT(logic->GetPlayerEnergyStats().maxProduction, IsAmount(6 + 16));
    // The nine Mountain tools do not count here; the Forest entry of 0 does.
    EXPECT_EQ(logic->DemolisherCount(), 0);
    EXPECT_EQ(Snapshot().economic.lastTick, platform.clock.utc.ticks());
}

TEST_F(Loading, WhatTheDesignCannotPlaceIsSkippedOnceACopyIsKept) {
    Put("Base", {{0, 0}});
    Put("Hall", {{1, 0}});
    save.map.engineers = {{{3, 5}, 9}, {{4, 5}, 9}};
    Start();
    // The world without any fault, which every damaged save below has to load into.
    const std::string sound = World();
    const PlayerSave original = save;

    // Pairs the text expected in the log with the change that causes it. The changes act on save,
    // so the loop puts the original back before each one.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"station 9", [&] { save.map.stations.push_back({.id = 9}); }},
        {"station 3", [&] { save.map.stations.push_back({.id = 3}); }},
        {"station 0", [&] { save.map.stations.push_back(save.map.stations[0]); }},
        {"research Old", [&] { save.map.researches.push_back({"Old"}); }},
        {"upgrade Old",
         [&] {
             save.map.upgrades.push_back({"Old", 1});
         }},
        {"prototype Old",
         [&] {
             save.proto.buildings.push_back({"Old", 1});
         }},
        {"buildings Old",
         [&] {
             Put("Old", {{4, 0}});
         }},
        {"Office at {2, 1}",
         [&] {
             Put("Office", {{2, 1}});
         }},
        {"Hall at {5, 0}",
         [&] {
             Put("Hall", {{5, 0}});
         }},
        {"Base at {4, 0}",
         [&] {
             Put("Base", {{4, 0}});
         }},
        {"Plant at {5, 5}",
         [&] {
             Put("Plant", {{5, 5}});
         }},
        {"engineer at {5, 5}",
         [&] {
             // An obstacle does stand at {5, 5}, so unlike the next entry this one is not refused
             // for want of it.
             save.map.engineers.push_back({{5, 5}, 9});
         }},
        {"engineer at {1, 1}: there is no obstacle there",
         [&] {
             save.map.engineers.push_back({{1, 1}, 9});
         }},
    };
    for (const auto& [entry, damage] : faults) {
        SCOPED_TRACE(entry);
        save = original;
        damage();
        // Replaces all files of the device, so a copy kept for the fault before cannot pass for
        // this one's.
        platform.files.contents = {{"save.json", ToJson(save)}};
        log.Clear();
        Start();
        EXPECT_EQ(World(), sound);
        // Exactly one line, so a fault must not set off complaints about the sound entries around
        // it.
        EXPECT_THAT(log.failures(), ElementsAre(testing::HasSubstr(entry)));
        EXPECT_EQ(platform.files.contents["save.json.bad"], ToJson(save));
    }
}

TEST_F(Loading, ANumberNoGameCouldHaveSavedIsHeldToItsRangeOnceACopyIsKept) {
    // These helpers read the session when they are called, so one table of expectations serves
    // after each Start.
    const auto upgradeLevel = [&] { return logic->GetUpgradeLevel(*db().upgrades.FindUpgrade("Plant.Production")); };
    const auto production = [&] { return logic->GetBuildingProto("Plant").production.ToDouble(); };
    constexpr Point HIT{3, 5}, GONE{4, 5}, WORKED{5, 5};
    const auto damage = [&](Point cell) { return Settings::OBSTACLE_HP - HitPoints(cell); };
    // An obstacle that is not in the save counts as undamaged, so a damage held to 0 passes
    // whether or not the entry is written.
    const auto savedDamage = [](const PlayerSave& saved, Point cell) {
        const ObstacleSave* obstacle = saved.map.stations.at(0).GetObstacleAt(cell);
        return obstacle ? obstacle->damage : 0;
    };
    const auto boughtSkins = [&] { return logic->contexts().economic().playerInventory().boughtSkins; };
    const std::vector KNOWN_SKINS{SkinType::Skin2, SkinType::Skin3};
    // One value to check: the line that reports its change, how the session plays it, how the next
    // save writes it, and the number that both have to equal.
    struct Number {
        std::string line;               ///< Empty where the save's number is played as it is.
        std::function<double()> played; ///< None for an entry that is dropped.
        // A save holds the ticks that are left and not the tick of expiry. The entries for times
        // therefore add the current tick, so that 240 at loading still compares as 240 after the
        // ticks that saving takes.
        std::function<double(const PlayerSave&)> written;
        double held;
    };
    // Each save is raw text with its numbers in the order in which loading logs them, since the
    // lines are compared in order. A level of 2000 is held to 3, and the Plant's 6 then doubles
    // three times to 48. Indexes in the lines are those of the text: the tool with count 5 is
    // tools[2] there but comes first in the written save, because the two before it are dropped.
    // Where a comparison of lists is the value, a held 1 means true.
    const std::pair<std::string, std::vector<Number>> saves[] = {
        {R"({"inventory":{"tools":[{"type":2,"count":-50}]},"map":{"id":-7,"stations":[{}],)"
         R"("upgrades":[{"id":"Plant.Production","level":-40}]},"tutorial":{"stage":-5}})",
         {{"map.id from -7 to 0: the ascensions are counted from 0", [&] { return game().ascension().value; },
           [](auto& s) { return s.map.id; }, 0},
          {"map.upgrades[0].level from -40 to 0", upgradeLevel, [](auto& s) { return s.map.upgrades.at(0).level; }, 0},
          {"", production, [](auto&) { return 6; }, 6},
          {"inventory.tools[0].count from -50 to 0: a count is never below 0", [&] { return logic->DemolisherCount(); },
           [](auto& s) { return s.inventory.tools.at(0).count; }, 0},
          {"tutorial.stage from -5 to 0: the stages are counted from 0", [&] { return game().tutorial().stage; },
           [](auto& s) { return s.tutorial.stage; }, 0}}},
        {R"({"map":{"stations":[{}],"upgrades":[{"id":"Plant.Production","level":2000}]}})",
         {{"map.upgrades[0].level from 2000 to 3", upgradeLevel, [](auto& s) { return s.map.upgrades.at(0).level; }, 3},
          {"", production, [](auto&) { return 6 * 8; }, 6 * 8}}},
        {R"({"economic":{"premiumLevel":6},"map":{"stations":[{}]}})",
         {{"economic.premiumLevel from 6 to 3", [&] { return logic->PremiumLevel(); },
           [](auto& s) { return s.economic.premiumLevel; }, 3}}},
        {R"({"economic":{"money":{"m":-5},"moneyProductionMultiplier":-2,"buildingsBoostMultiplier":-3,)"
         R"("buildingsBoostExpireTime":100,"energy":{"m":-9}},"map":{"stations":[{}]}})",
         {{"economic.moneyProductionMultiplier from -2 to 1", [&] { return logic->GetMoneyMultiplier(); },
           [](auto& s) { return s.economic.moneyProductionMultiplier; }, 1},
          {"economic.buildingsBoostMultiplier from -3 to 1",
           [&] { return logic->GetBuildingsBoostEntity().buildingsBoost().multiplier; },
           [](auto& s) { return s.economic.buildingsBoostMultiplier; }, 1},
          {"economic.energy from -9e0 to 0e0: stored energy is never below none",
           [&] { return logic->GetPlayerEnergy().ToDouble(); }, [](auto& s) { return s.economic.energy.ToDouble(); },
           0},
          // Money and science are the resume's to mend.
          {"", [&] { return money().ToDouble(); }, [](auto& s) { return s.economic.money.ToDouble(); }, -5}}},
        {R"({"economic":{"moneyProductionMultiplierUnlockTime":99999,"buildingsBoostMultiplier":50,)"
         R"("buildingsBoostExpireTime":99999},"map":{"stations":[{"modifiedObstacles":[)"
         R"({"pos":{"x":3,"y":5},"damage":-3},{"pos":{"x":4,"y":5},"damage":9}]}],)"
         R"("buildings":[{"buildingId":"Base","l":[{"p":{"x":0,"y":0}}]}],"engineers":[{"p":{"x":5,"y":5},"t":99999}]},)"
         R"("proto":{"buildings":[{"buildingId":"Plant","upgradeLevel":-2}]}})",
         {{"economic.moneyProductionMultiplierUnlockTime from 99999 to 240",
           [&] { return TicksLeft(logic->GetMoneyMultiplierEntity()); },
           [&](auto& s) { return s.economic.moneyProductionMultiplierUnlockTime + tick(); }, 240},
          {"economic.buildingsBoostMultiplier from 50 to 11",
           [&] { return logic->GetBuildingsBoostEntity().buildingsBoost().multiplier; },
           [](auto& s) { return s.economic.buildingsBoostMultiplier; }, 11},
          {"economic.buildingsBoostExpireTime from 99999 to 2400",
           [&] { return TicksLeft(logic->GetBuildingsBoostEntity()); },
           [&](auto& s) { return s.economic.buildingsBoostExpireTime + tick(); }, 2400},
          {"map.stations[0].modifiedObstacles[0].damage from -3 to 0", [&] { return damage(HIT); },
           [&](auto& s) { return savedDamage(s, HIT); }, 0},
          {"map.stations[0].modifiedObstacles[1].damage from 9 to 4", [&] { return damage(GONE); },
           [&](auto& s) { return savedDamage(s, GONE); }, 4},
          {"map.engineers[0].t from 99999 to 1200", [&] { return TicksLeft(logic->GetObstacle(WORKED, false)); },
           [&](auto& s) { return s.map.engineers.at(0).t + tick(); }, 1200},
          {"proto.buildings[0].upgradeLevel from -2 to 1",
           [&] { return logic->GetBuildingProto("Plant").visualUpgradeLevel; },
           [](auto& s) { return s.proto.buildings.at(0).upgradeLevel; }, 1}}},
        // An enumeration's unknown value is replaced where it can be, and otherwise its entry is dropped.
        {R"({"economic":{"currentSkin":7},"map":{"stations":[{}]},"inventory":{"tools":[{"type":7,"count":3},)"
         R"({"type":-1,"count":-2},{"type":2,"count":5}],"skins":[1,9,-2,2]}})",
         {{"economic.currentSkin from 7 to 0: the game has no such skin",
           [&] { return static_cast<int>(logic->GetCurrentSkin()); },
           [](auto& s) { return static_cast<int>(s.economic.currentSkin); }, 0},
          {"inventory.tools[1].count from -2 to 0", [&] { return logic->DemolisherCount(); },
           [](auto& s) { return s.inventory.tools.at(0).count; }, 5},
          {"entry whose inventory.tools[0].type is 7: the game has no such tool",
           {},
           [](auto& s) { return s.inventory.tools.size(); },
           1},
          {"entry whose inventory.tools[1].type is -1", {}, [](auto& s) { return s.inventory.tools.size(); }, 1},
          {"entry whose inventory.skins[1] is 9: the game has no such skin",
           [&] { return boughtSkins() == KNOWN_SKINS; }, [&](auto& s) { return s.inventory.skins == KNOWN_SKINS; }, 1},
          {"entry whose inventory.skins[2] is -2", [&] { return boughtSkins().size(); },
           [](auto& s) { return s.inventory.skins.size(); }, 2}}},
    };
    for (const auto& [text, numbers] : saves) {
        SCOPED_TRACE(text);
        save = FromJson<PlayerSave>(text, "save.json");
        // The file holds the same text that was parsed, so the kept copy can be compared with it
        // character by character.
        platform.files.contents = {{"save.json", text}};
        log.Clear();
        Start();
        std::vector<testing::Matcher<const std::string&>> lines;
        for (const Number& number : numbers) {
            SCOPED_TRACE(number.line);
            // An entry that was dropped has nothing to read in the session, and calling an empty
            // function would throw.
            if (number.played) {
                EXPECT_EQ(number.played(), number.held);
            }
            if (!number.line.empty())
                lines.push_back(testing::HasSubstr("the save's " + number.line));
        }
        // Both the number of lines and their order must match, so a change that is logged without
        // being listed fails too.
        EXPECT_THAT(log.failures(), testing::ElementsAreArray(lines));
        EXPECT_EQ(platform.files.contents["save.json.bad"], text);

        // The corrected numbers must also be what is written, or the same save would have to be
        // corrected at each start.
        logic->addSaveGame();
        const auto written = FromJson<PlayerSave>(platform.files.contents["save.json"], "save.json");
        for (const Number& number : numbers)
            EXPECT_EQ(number.written(written), number.held) << number.line;
    }
}

TEST_F(Loading, ASecondWriteOfASaveIsTheFirstByteForByte) {
    // Station 2 goes in before station 1 on purpose: loading that sorted by id would change the
    // text.
    save.map.stations.push_back({.id = 2, .isPaid = true});
    save.map.stations.push_back({.id = 1});
    Start();
    logic->PlayerRemoveObstacle({3, 5}, RemoveObstacleType::Paid);
    Buy("remove_all_junk");
    std::string written = ToJson(Snapshot());
    // The second load reads what the first one wrote, and so catches a difference that appears
    // only after a full round.
    for (int load = 1; load <= 2; ++load) {
        save = FromJson<PlayerSave>(written, "save.json");
        Start();
        EXPECT_EQ(ToJson(Snapshot()), written) << "load " << load;
        written = ToJson(Snapshot());
    }
    // The stations keep the order in which they were saved: 0, 2, 1.
    EXPECT_THAT(save.map.stations, ElementsAre(testing::Field(&StationSave::id, 0), testing::Field(&StationSave::id, 2),
                                               testing::Field(&StationSave::id, 1)));
}

TEST_F(Loading, AnEngineerWithoutAnObstacleIsReportedAndFree) {
    Owner reporter;
    std::vector<std::string> reports;
    // Subscribed before Start, because the report is made during loading.
    Log::AnomalyReported().Subscribe(reporter, [&](const std::string& what) { reports.push_back(what); });
    Put("Base", {{0, 0}});
    save.map.engineers = {{{1, 1}, 9}, {{4, 5}, 9}};
    Start();
    EXPECT_THAT(reports, ElementsAre("obstacle not found"));
    // The job at {4, 5} has its obstacle and keeps an engineer busy. If the dropped job at {1, 1}
    // held one as well, there would be one fewer free.
    EXPECT_EQ(logic->GetFreeEngineers(), 1);
}

TEST_F(Loading, NoNumberInASaveBreaksTheSession) {
    const PlayerSave original = save;
    // The ends of the int range are where adding to a time or multiplying by a level would
    // overflow, and -5 and 1000 are merely out of range. No resulting values are checked, just
    // that the session loads, plays and saves.
    for (const int wild : {std::numeric_limits<int>::min(), -5, 1000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(wild);
        save = original;
        save.map.id = save.economic.premiumLevel = save.economic.buildingsBoostExpireTime = wild;
        save.economic.moneyProductionMultiplierUnlockTime = wild;
        // The factor makes the multiplier huge but keeps it finite: about 2.1e9 times 1e28 is
        // 2.1e37, below the largest float of about 3.4e38.
        save.economic.buildingsBoostMultiplier = static_cast<float>(wild) * 1e28f;
        save.inventory.tools = {{ObstacleType::Forest, wild}};
        save.map.stations[0].modifiedObstacles = {{{3, 5}, wild}};
        // One job has a real obstacle and a wild time, the other a cell far off the map, so both
        // the timer and the lookup of the cell are tried.
        save.map.engineers = {{{3, 5}, wild}, {{wild, wild}, wild}};
        save.proto.buildings = {{"Plant", wild}};
        for (const UpgradeData& upgrade : db().upgrades.GetUpgrades())
            save.map.upgrades.push_back({upgrade.Id(), wild});
        Point cell;
        // Each building gets a cell of its own besides the wild one, so that some of them can be
        // placed and then work with the wild lifetime.
        for (const char* id : {"Plant", "Ship", "Converter", "Base", "Office"})
            Put(id, {cell += Point::right, {wild, wild}}, wild);

        Start();
        // Upgrades, a paid removal and a purchase make the session calculate with what it loaded,
        // since a bad number may do its harm only when it is used.
        for (const UpgradeData& upgrade : db().upgrades.GetUpgrades())
            logic->PlayerBuyUpgrade(upgrade);
        logic->PlayerRemoveObstacle({3, 5}, RemoveObstacleType::Paid);
        Buy("stations_all");
        // What the session has saved by now must be readable again, and no save may have failed on
        // the way.
        EXPECT_TRUE(keeper.LoadPlayerProgress());
        EXPECT_EQ(keeper.saveFailedDialogs, 0);
    }
}

} // namespace
} // namespace corvanta
