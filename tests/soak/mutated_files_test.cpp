// The readers of the save, the preferences and the remote configuration, fed spoilt documents. Each reader gets a few
// hundred by default; CORVANTA_MUTATIONS sets another number. Whatever a reader is given, it throws nothing, logs no
// exception or assert, and either refuses the document with a logged error or plays on with what it took; what it
// writes afterwards can be read again.
#include "base/json.h"
#include "data/design/profiles.h"
#include "data/settings.h"
#include "data/utils.h"
#include "desktop/system/file_preferences.h"
#include "services/services_fixture.h"
#include "simulation/save/new_game.h"
#include "simulation/save/save_game_service.h"
#include "soak/monkey.h"
#include "soak/mutator.h"

#include <fstream>
#include <iostream>

namespace corvanta {
namespace {

constexpr long DEFAULT_COUNT = 300;

/// Fails at an exception or an assert in the log.
void ExpectNoFault(const LogRecorder& log, const std::string& input) {
    // FAIL leaves only this function, so each caller looks at HasFailure afterwards to stop its
    // loop. Errors of other kinds pass, since a refusal logs one.
    for (const LogMessage& message : log.messages())
        if (message.kind == LogKind::Exception || message.kind == LogKind::Assert)
            FAIL() << ToString(message.kind) << ": " << message.text << "\nfor the input\n" << input;
}

// Each input goes through a whole session: load, three ticks, snapshot, write and read back. The
// keeper and its design data are set up once and serve every input.
TEST(MutatedSave, IsRefusedOrPlayed) {
    FakePlatform platform;
    Settings settings;
    LogRecorder log;
    FakeKeeper keeper;
    keeper.OnProfilesLoaded(Profiles::Load());
    keeper.db()->Init();

    // The order and content of the corpus decide what the seed yields, so a change here changes
    // the inputs.
    const std::string corpus[]{ToJson(NewGame()), ToJson(GameDriver::Veteran()), Fixture("played_save.json"),
                               Fixture("late_save.json")};
    Mutator mutator(7);
    int played = 0;
    for (long input = MutationCount(DEFAULT_COUNT); input > 0; --input) {
        const std::string text = mutator.Mutate(corpus);
        // Assigning the whole map also drops any other file that the previous input left on the
        // disk.
        platform.files.contents = {{"save.json", text}};
        log.Clear();
        // A refusal is a valid outcome; such an input only has to pass the log check below.
        if (keeper.LoadPlayerProgress()) {
            ++played;
            MapLogic& logic = keeper.BeginSession();
            logic.Init(*keeper.db(), *keeper.getLastSave());
            for (int tick = 0; tick < 3; ++tick) {
                keeper.time += 0.501;
                logic.Tick();
            }
            // The snapshot is taken while the session is still open, because logic refers to the
            // object that BeginSession handed out.
            keeper.SetPlayerSave(SaveGameService::Snapshot(logic.contexts()));
            const std::string& written = platform.files.contents.at("save.json");
            // Reading the save and writing it again must give the same bytes. A throw from the
            // reader is reported together with the input.
            EXPECT_NO_THROW(EXPECT_EQ(ToJson(FromJson<PlayerSave>(written, "save.json")), written)) << text;
            keeper.EndSession();
            keeper.FreeEndedSessions();
        }
        ExpectNoFault(log, text);
        if (HasFatalFailure() || HasFailure())
            return;
    }
    std::cout << played << " of the spoilt saves were played\n";
    // If every input were refused, the loop would pass without having tested any play.
    EXPECT_GT(played, 0);
}

TEST(MutatedSave, LetsTheGameStart) {
    // The whole game is slow to start, so it gets one in twenty of the inputs.
    GameDriver game;
    const std::string corpus[]{Fixture("played_save.json"), Fixture("late_save.json")};
    Mutator mutator(19);
    // Whole division: the default 300 gives 15 starts, and a count below 20 gives none.
    for (long input = MutationCount(DEFAULT_COUNT) / 20; input > 0; --input) {
        const std::string text = mutator.Mutate(corpus);
        game.platform.files.contents = {{"save.json", text}};
        game.log.Clear();
        EXPECT_NO_THROW(game.EnterMap()) << text;
        game.Wait(1);
        game.Quit();
        // Checked after Quit, so that what is logged while the game closes counts too.
        ExpectNoFault(game.log, text);
        if (HasFailure())
            return;
    }
}

class MutatedConfig : public ServicesTest {};

TEST_F(MutatedConfig, IsRefusedOrApplied) {
    const std::string corpus[]{R"({"google": {"interstitial": 60, "min_version": "0.0.1"}, "ios": {}})",
                               R"({"ios": {"interstitial": 1, "min_version": "1.0.0"}})"};
    Mutator mutator(11);
    for (long input = MutationCount(DEFAULT_COUNT); input > 0; --input) {
        const std::string text = mutator.Mutate(corpus);
        log.Clear();
        // The status is always 200, so the document itself is what gets tested, not a failed
        // request. The lambda holds text by reference and is set anew for each input.
        platform.web.respond = [&](const WebRequest&) { return WebResponse::FromStatus(200, text); };
        Global::Instance().loadRemoteConfig();
        Frame();
        // Called after the document has had a frame to arrive, so that the log check covers this
        // call as well.
        Global::Instance().showAds();
        ExpectNoFault(log, text);
        if (HasFailure())
            return;
    }
}

/// Writes the preferences that a played game leaves, through the game's own setters.
std::string PlayedPreferences() {
    FakeFiles files;
    {
        // The Utils setters are not handed this object, so it is built before them and lives until
        // the block ends.
        FilePreferences preferences(files);
        Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_FIRST_START_DATETIME, DateTime::FromCivil(2030, 5, 1, 12));
        Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, DateTime::FromCivil(2030, 5, 3, 9));
        preferences.SetString("LANGUAGE", "de");
        preferences.SetInt("FIRST_LAUNCH", 0);
        preferences.SetFloat("VOLUME", 0.5f);
        preferences.Save();
    }
    return files.contents.at("preferences.json");
}

TEST(MutatedPreferences, AreReadOrSetAsideAndSurviveARoundTrip) {
    LogRecorder log;
    const std::string corpus[]{PlayedPreferences()};
    Mutator mutator(13);
    for (long input = MutationCount(DEFAULT_COUNT); input > 0; --input) {
        const std::string text = mutator.Mutate(corpus);
        // A new disk for each input, so nothing written for one document reaches the next.
        FakeFiles files;
        files.contents["preferences.json"] = text;
        log.Clear();
        {
            FilePreferences preferences(files);
            // The dates are thrown away, because a spoilt value may give any date; reading them
            // just must not fault. PlayedPreferences does not write the third key, so that one
            // normally takes the path of a missing key.
            for (const char* key :
                 {Settings::PLAYER_PREFS_FIRST_START_DATETIME, Settings::PLAYER_PREFS_LAST_RATEUS_SHOW,
                  Settings::PLAYER_PREFS_LAST_RATEUS_NATIVE_DIALOG})
                Utils::PrefsGetDateTime(key, DateTime());
            // A key that the corpus lacks, with a known value, shows that the store still takes
            // and keeps new entries after a spoilt document.
            preferences.SetInt("monkey", 1);
            preferences.Save();
        }
        // This has to be a copy: again.Save() writes the same file, and a reference would compare
        // the file with itself.
        const std::string written = files.contents.at("preferences.json");
        // A second object reads from the disk, so the check does not lean on what the first one
        // held in memory.
        FilePreferences again(files);
        EXPECT_EQ(again.GetInt("monkey"), 1) << text;
        again.Save();
        EXPECT_EQ(files.contents.at("preferences.json"), written) << text;
        ExpectNoFault(log, text);
        if (HasFailure())
            return;
    }
}

TEST(MutatedPreferences, LetTheGameStart) {
    // The whole game is slow to start, so it gets one in twenty of the inputs.
    GameDriver game;
    {
        // Lives from before EnterMap until after Quit, as in the loop below, and the file is read
        // once it is gone.
        FilePreferences preferences(game.platform.files);
        game.EnterMap(GameDriver::Veteran());
        game.Tap("BottomBar/menu");
        game.Tap("Menu/en");
        game.Wait(2);
        game.Quit();
    }
    const std::string corpus[]{game.platform.files.contents.at("preferences.json")};
    Mutator mutator(17);
    for (long input = MutationCount(DEFAULT_COUNT) / 20; input > 0; --input) {
        const std::string text = mutator.Mutate(corpus);
        // Only this file is replaced; whatever else the first play left on the disk stays there
        // for every input.
        game.platform.files.contents["preferences.json"] = text;
        game.log.Clear();
        {
            // Built after the spoilt text is on the disk, so that this start reads it and not the
            // preferences of the input before.
            FilePreferences preferences(game.platform.files);
            EXPECT_NO_THROW(game.EnterMap()) << text;
            game.Wait(1);
            game.Quit();
        }
        ExpectNoFault(game.log, text);
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace corvanta
