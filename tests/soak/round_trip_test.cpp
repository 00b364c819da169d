// Whatever the game writes, it reads back. A save, made by the game, generated at the edges of its numbers or spoilt,
// is read as the game reads it, held to its ranges, played for a few ticks with a sale of energy, and written. What
// was written must then be read without a change or a skip, build the same world and be written again byte for byte.
#include "base/json.h"
#include "data/design/profiles.h"
#include "simulation/save/new_game.h"
#include "simulation/save/save_game_service.h"
#include "soak/monkey.h"
#include "soak/mutator.h"
#include "support/fake_keeper.h"
#include "support/fake_platform.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

#include <cctype>
#include <cstring>
#include <iostream>

namespace corvanta {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr long DEFAULT_COUNT = 300;

/// What a session wrote, and what it had worked out from its save.
struct Played {
    std::string written;
    std::string world;
};

std::string WorldOf(const MapLogic& logic) {
    return fmt::format("{} rates {} {} {} {} engineers {}/{}", ToJson(SaveGameService::Snapshot(logic.contexts())),
                       ToJson(logic.GetPlayerMoneyStats().production), ToJson(logic.GetPlayerScienceStats().production),
                       ToJson(logic.GetPlayerEnergyStats().maxProduction),
                       ToJson(logic.GetPlayerEnergyStats().maxStore), logic.GetFreeEngineers(),
                       logic.GetMaxEngineers());
}

/// Each number of the document, about one in `oneIn`, becomes one from the edges of what a save holds. The strings of
/// a save hold no quotes of their own.
std::string WithEdgeNumbers(const std::string& text, std::mt19937& dice, unsigned oneIn) {
    static const char* const EDGES[] = {"-1",      "0",          "1",      "5000",    "0.5",
                                        "1e308",   "-1e308",     "999999", "1000000", "-999999",
                                        "1e-300",  "2147483647", "-5",     "1000002", "639341353967627800",
                                        "99999999"};
    const auto isNumberChar = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || std::strchr(".eE+-", c);
    };
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '"') {
            end = text.find('"', at + 1) + 1;
            out += text.substr(at, end - at);
        } else if (text[at] == '-' || std::isdigit(static_cast<unsigned char>(text[at]))) {
            while (end < text.size() && isNumberChar(text[end]))
                ++end;
            out += dice() % oneIn == 0 ? EDGES[dice() % std::size(EDGES)] : text.substr(at, end - at);
        } else {
            out += text[at];
        }
        at = end;
    }
    return out;
}

class RoundTrip : public testing::Test {
protected:
    RoundTrip() {
        keeper.OnProfilesLoaded(Profiles::Load());
        keeper.db()->Init();
    }

    /// Reads save.json as the game does, plays `ticks` ticks after a sale, and writes the session's save. Nothing when
    /// the file is refused.
    std::optional<Played> Play(int ticks) {
        if (!keeper.LoadPlayerProgress())
            return std::nullopt;
        MapLogic& logic = keeper.BeginSession();
        logic.Init(*keeper.db(), *keeper.getLastSave());
        if (ticks > 0)
            logic.PlayerSellEnergy();
        for (int tick = 0; tick < ticks; ++tick) {
            keeper.time += 0.501;
            logic.Tick();
        }
        keeper.SetPlayerSave(SaveGameService::Snapshot(logic.contexts()));
        Played played{platform.files.contents.at("save.json"), WorldOf(logic)};
        keeper.EndSession();
        keeper.FreeEndedSessions();
        return played;
    }

    /// Whether the game took `text`. If it did, what it wrote comes back as it was.
    bool ExpectComesBack(const std::string& text) {
        platform.files.contents = {{"save.json", text}};
        log.Clear();
        const std::optional<Played> first = Play(3);
        if (!first)
            return false;
        firstFailures = log.failures();
        log.Clear();
        const std::optional<Played> again = Play(0);
        if (!again) {
            ADD_FAILURE() << "The game refused\n" << first->written << "\nthat it wrote from\n" << text;
            return true;
        }
        EXPECT_THAT(log.failures(), IsEmpty()) << "from\n" << text;
        EXPECT_EQ(again->world, first->world) << "from\n" << text;
        EXPECT_EQ(again->written, first->written) << "from\n" << text;
        written = FromJson<PlayerSave>(again->written, "save.json");
        return true;
    }

    std::vector<std::string> Corpus() const {
        return {ToJson(NewGame()),          ToJson(GameDriver::Veteran()),    Fixture("played_save.json"),
                Fixture("late_save.json"),  Fixture("save_amount_edge.json"), Fixture("save_station_gone.json"),
                Fixture("save_unheld.json")};
    }

    FakePlatform platform;
    Settings settings;
    LogRecorder log;
    FakeKeeper keeper;
    std::vector<std::string> firstFailures; ///< What loading the first save logged as errors.
    PlayerSave written;                     ///< What came back.
};

TEST_F(RoundTrip, EverySaveOfTheCorpusComesBack) {
    for (const std::string& text : Corpus()) {
        EXPECT_TRUE(ExpectComesBack(text)) << text;
        if (HasFailure())
            return;
    }
}

TEST_F(RoundTrip, AnAmountAtTheEdgeIsHeldWherePlayCannotPushItOut) {
    const std::string text = Fixture("save_amount_edge.json");
    ASSERT_TRUE(ExpectComesBack(text));
    EXPECT_THAT(firstFailures, testing::ElementsAre(HasSubstr(
                                   "economic.money from 5000e999999 to 1000e999999: an amount is no larger")));
    EXPECT_EQ(platform.files.contents["save.json.bad"], text);
    EXPECT_TRUE(written.economic.money.Equals({1000, 999'999}));
    EXPECT_EQ(written.economic.premiumLevel, 3);
}

TEST_F(RoundTrip, ASaveWhoseStationsAreGoneGoesOnFromTheFirstStation) {
    const std::string text = Fixture("save_station_gone.json");
    ASSERT_TRUE(ExpectComesBack(text));
    EXPECT_THAT(firstFailures, testing::ElementsAre(HasSubstr("map.stations[0].id from 99 to 0")));
    EXPECT_EQ(platform.files.contents["save.json.bad"], text);
    ASSERT_EQ(written.map.stations.size(), 1u);
    EXPECT_EQ(written.map.stations[0].id, 0);
    EXPECT_TRUE(written.map.stations[0].isPaid);
    EXPECT_EQ(written.economic.premiumLevel, 3);
    EXPECT_EQ(written.inventory.tools.at(0).count, 6);
    EXPECT_EQ(written.tutorial.stage, 999);
}

TEST_F(RoundTrip, NumbersNoGameWritesAreHeldAndNoTimeAwayIsPaidForThem) {
    const std::string text = Fixture("save_unheld.json");
    ASSERT_TRUE(ExpectComesBack(text));
    EXPECT_THAT(firstFailures,
                testing::ElementsAre(HasSubstr(fmt::format("economic.lastTick from -1 to {}: a game is saved after",
                                                           platform.clock.utc.ticks())),
                                     HasSubstr("economic.energy from -500e3 to 0e0: stored energy is never below none"),
                                     HasSubstr("map.id from 2147483647 to 1000"),
                                     HasSubstr("map.buildings[0].l[0].t from 2000000000 to 360")));
    EXPECT_EQ(platform.files.contents["save.json.bad"], text);
    EXPECT_EQ(written.map.id, 1000);
    EXPECT_EQ(written.map.buildings.at(0).l.at(0).t, 360 - 3);

    for (const std::int64_t lastTick :
         {std::int64_t{-1}, std::int64_t{1}, (platform.clock.utc + std::chrono::days(2)).ticks()}) {
        EconomicSave economic;
        economic.lastTick = lastTick;
        EXPECT_EQ(economic.GetSpentTime(), TimeSpan::zero()) << lastTick;
    }
}

TEST_F(RoundTrip, GeneratedSavesComeBack) {
    const std::vector<std::string> corpus = Corpus();
    std::mt19937 dice(29);
    int taken = 0;
    for (long input = MutationCount(DEFAULT_COUNT); input > 0; --input) {
        taken += ExpectComesBack(WithEdgeNumbers(corpus[dice() % corpus.size()], dice, 12));
        if (HasFailure())
            return;
    }
    std::cout << taken << " of the generated saves were played\n";
    EXPECT_GT(taken, MutationCount(DEFAULT_COUNT) / 10);
}

TEST_F(RoundTrip, SpoiltSavesComeBack) {
    const std::vector<std::string> corpus = Corpus();
    Mutator mutator(23);
    int taken = 0;
    for (long input = MutationCount(DEFAULT_COUNT); input > 0; --input) {
        taken += ExpectComesBack(mutator.Mutate(corpus));
        if (HasFailure())
            return;
    }
    std::cout << taken << " of the spoilt saves were played\n";
    EXPECT_GT(taken, 0);
}

} // namespace
} // namespace corvanta
