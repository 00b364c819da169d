// An ascension by each way into it, and what the disk holds at every moment of it: whatever stops the game, it starts
// again wholly before the ascension or wholly after it.

#include "base/json.h"
#include "data/design/static_database.h"
#include "data/settings.h"
#include "data/utils.h"
#include "game/map/map_test.h"
#include "services/global.h"

namespace corvanta {
namespace {

// What a save on the disk amounts to. Neither covers every mixture, such as the next map with the
// old plant still on it.
enum class Moment { Before, After, Neither };

// GoogleTest prints a Moment through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, Moment moment) {
    return out << (moment == Moment::Before ? "before" : moment == Moment::After ? "after" : "neither");
}

// ReadyToAscend builds the save and remembers its research count and premium level; MomentOf
// compares a disk with those two, so it means something only after ReadyToAscend has run in the
// same test.
class AscensionTest : public MapTest {
protected:
    /// Everything researched and a plant built; a station bought with money and one from the store; and what an
    /// ascension keeps: the premium level, tools and a skin.
    PlayerSave ReadyToAscend(int premiumLevel = 1) {
        // The map is entered here before the database is read through States, and again by the
        // test with the save this returns.
        EnterMap();
        PlayerSave save = With(Veteran(), "Energy1", {{18, 19}});
        for (const ResearchData& research : States::Instance().db()->researches.GetResearches())
            save.map.researches.push_back({research.Id()});
        save.map.stations.push_back({.id = 1, .isPaid = false});
        save.map.stations.push_back({.id = 2, .isPaid = true});
        save.economic.premiumLevel = premiumLevel_ = premiumLevel;
        save.inventory.tools = {{ObstacleType::Forest, 41}};
        save.inventory.skins = {SkinType::Skin2};
        // Counted after the loop, so researches that the veteran already had are included.
        researches_ = std::ssize(save.map.researches);
        return save;
    }

    Moment MomentOf(const PlayerSave& disk) const {
        std::vector<int> stations;
        for (const StationSave& station : disk.map.stations)
            stations.push_back(station.id);
        // The order of stations in a save is not part of the check, so the ids are sorted before
        // they are compared.
        std::ranges::sort(stations);
        const bool kept = disk.economic.premiumLevel == premiumLevel_ && disk.inventory.tools.at(0).count == 41 &&
                          disk.inventory.skins == std::vector{SkinType::Skin2};
        // Before needs all of it at once: map 0, every research, the one plant and stations 0, 1
        // and 2.
        if (disk.map.id == 0 && std::ssize(disk.map.researches) == researches_ && disk.map.buildings.size() == 1 &&
            stations == std::vector{0, 1, 2} && kept)
            return Moment::Before;
        // After an ascension station 1, bought with money, is gone and station 2, paid for in the
        // store, remains. Money is back at the starting sum.
        if (disk.map.id == 1 && disk.map.researches.empty() && disk.map.buildings.empty() &&
            stations == std::vector{0, 2} && disk.economic.money == EngNotation(Settings::PLAYER_START_MONEY) && kept)
            return Moment::After;
        return Moment::Neither;
    }

    Moment MomentOf(const std::string& disk) const { return MomentOf(FromJson<PlayerSave>(disk, "the disk")); }

    void AscendFromTheMenu() {
        Tap("BottomBar/menu");
        Tap("Menu/ascend");
    }

    void AwaitTheNextLevel() {
        WaitUntil([this] { return currentState() == "MapState" && !Sees("AscensionLoading/window"); });
        EXPECT_EQ(logic().GetResearchLevel(), 100);
    }

private:
    std::ptrdiff_t researches_ = 0;
    int premiumLevel_ = 0;
};

TEST_F(AscensionTest, AKillAtAnyWriteOfAnAscensionFindsTheDiskWhollyBeforeOrAfterIt) {
    EnterMap(ReadyToAscend());
    ASSERT_EQ(MomentOf(savedGame()), Moment::Before);

    // A kill just before a rename leaves what the disk held until then.
    std::vector<std::string> atEachKill;
    // Nothing is really killed. The hook sees each file operation, copies save.json just before
    // the temporary file would replace it, and returns false so that the rename goes ahead.
    platform.files.shouldFail = [&](std::string_view operation, const std::string& name) {
        if (operation == "Rename" && name == "save.json_")
            atEachKill.push_back(platform.files.contents.at("save.json"));
        return false;
    };
    AscendFromTheMenu();
    AwaitTheNextLevel();
    // The hook refers to a local vector, so it is taken off before the test ends.
    platform.files.shouldFail = nullptr;

    // Without a recorded write the loop below would pass having checked nothing.
    ASSERT_THAT(atEachKill, Not(IsEmpty()));
    for (std::size_t kill = 0; kill < atEachKill.size(); ++kill)
        EXPECT_NE(MomentOf(atEachKill[kill]), Moment::Neither) << "killed at write " << kill + 1;
    EXPECT_EQ(MomentOf(savedGame()), Moment::After);
}

TEST_F(AscensionTest, ADiskThatFillsDuringAnAscensionKeepsItWhole) {
    // With 0 writes allowed the first write fails, as 1 > 0, and the old save stays. With 1
    // allowed the first write passes, as 1 > 1 is false, and it must already hold the whole
    // ascension; a second would fail and raise the error.
    const struct {
        int writesAllowed;
        Moment onTheDisk;
        bool isRefused;
    } cases[] = {{0, Moment::Before, true}, {1, Moment::After, false}};
    for (const auto& [writesAllowed, onTheDisk, isRefused] : cases) {
        SCOPED_TRACE(writesAllowed);
        EnterMap(ReadyToAscend());
        int writes = 0;
        platform.files.shouldFail = [&](std::string_view operation, const std::string& name) {
            // The counter comes last in the condition, so only writes of the save's temporary file
            // are counted.
            return operation == "Write" && name == "save.json_" && ++writes > writesAllowed;
        };
        AscendFromTheMenu();
        // The game reaches the next level in memory even when the disk has refused the save.
        AwaitTheNextLevel();
        EXPECT_EQ(MomentOf(savedGame()), onTheDisk);
        // The disk has room again before the error is dismissed, or the repeated save would fail
        // as well.
        platform.files.shouldFail = nullptr;
        ASSERT_EQ(Sees("Error/window"), isRefused);
        if (isRefused) {
            ExpectLoggedFailure("could not be saved");
            Tap("Error/ok"); // The next level is saved as it now stands.
        }
        EXPECT_EQ(MomentOf(savedGame()), Moment::After);
        // Starting again shows that the level comes from the disk and not from memory.
        Restart();
        EXPECT_EQ(logic().GetResearchLevel(), 100);
        EXPECT_FALSE(logic().IsAscensionEnabled());
    }
}

// The panel closes under the ascension, which is no closing by the player: neither a rating nor an ad is due for it.
TEST_F(AscensionTest, EachWayIntoAnAscensionEndsTheSessionInItsOwnTickAndAsksForNothing) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"research panel",
         [&] {
             Tap("BottomBar/research");
             Tap("ascend");
         }},
        {"menu", [&] { AscendFromTheMenu(); }},
    };
    for (const auto& [way, ascend] : ways)
        for (const int installedDaysAgo : {2, 1}) {
            SCOPED_TRACE(fmt::format("{}, {}", way, installedDaysAgo == 2 ? "a rating is due" : "an ad is due"));
            EnterMap(ReadyToAscend(0)); // Premium would hold back every ad.
            platform.clock.Advance(std::chrono::minutes(10));
            const auto ago = [this](int days) { return platform.clock.utcNow() + std::chrono::days(-days); };
            Global::Instance().SetFirstStartDateTime(ago(installedDaysAgo));
            // Kept so that the check after the ascension can tell that this date was not rewritten
            // by a new request.
            const DateTime asked = ago(3);
            Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, asked);
            Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_NATIVE_DIALOG, ago(5));
            log.Clear();

            ascend();
            // Checked with no wait after the tap, since the session must end in that very tick.
            EXPECT_EQ(currentState(), "AscensionLoadingState");
            EXPECT_FALSE(platform.ads.showing);
            AwaitTheNextLevel();
            EXPECT_EQ(log.Count("RateGameState OnEnter"), 0);
            EXPECT_EQ(Utils::PrefsGetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, {}), asked);
            EXPECT_FALSE(platform.ads.showing);
            EXPECT_EQ(MomentOf(savedGame()), Moment::After);
        }
}

} // namespace
} // namespace corvanta
