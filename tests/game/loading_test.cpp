// From the first frame to the map, from one level to the next, and the overlays that can come between.

#include "base/build_info.h"
#include "base/json.h"
#include "desktop/system/curl_web.h"
#include "engine/time/time.h"
#include "game/map/map_test.h"
#include "loopback/loopback_server.h"
#include "services/global.h"
#include "ui/loading/ascension_loading_state.h"
#include "ui/loading/gdpr_state.h"
#include "ui/loading/loading_state.h"
#include "ui/loading/start_up.h"

namespace corvanta {
namespace {

using Reply = LoopbackServer::Reply;

// Goes through the real start of the game, video and loading steps included, where the other map
// tests go straight to the map.
class LoadingTest : public MapTest {
protected:
    // Both states end the loading: the consent dialog can stand in the map's place when the game
    // is online. A wait for the map alone would not end in those tests.
    bool HasLoaded() const { return currentState() == "MapState" || currentState() == "GDPRState"; }

    // Skips the video with a key press and waits for the loading to end. It can be called again
    // within a test: files and preferences stay on the platform, so a second call shows what the
    // first one left behind.
    void Load() {
        Launch();
        PressKey(Key::Other);
        WaitUntil([this] { return HasLoaded(); });
    }

    // Answers each web request with the same config, whatever its address. The default minimum of
    // 0.0.0 demands no update, whereas a minimum above the build's version brings up the update
    // window.
    void GoOnline(const std::string& minimumVersion = "0.0.0") {
        const std::string config = R"({"google": {"min_version": ")" + minimumVersion + "\"}}";
        // The text is captured by value, because the handler is called long after this function
        // has returned.
        platform.web.respond = [config](const WebRequest&) { return WebResponse{.text = config}; };
    }
};

TEST_F(LoadingTest, TheIntroIsForThoseWithoutProgress) {
    PlayerSave beginner = Veteran();
    // The save exists and parses, but a tutorial at stage 0 still counts as no progress.
    beginner.tutorial.stage = 0;
    const std::pair<std::string, std::string> cases[] = {{"", "introPlayer"},
                                                         {"{broken", "introPlayer"},
                                                         {ToJson(beginner), "introPlayer"},
                                                         {ToJson(Veteran()), "player"}};
    for (const auto& [save, video] : cases) {
        // The case without a save has to come first. Nothing removes the file between rounds, so
        // further down it would run with the save of the round before.
        if (!save.empty())
            platform.files.contents["save.json"] = save;
        Launch();
        EXPECT_TRUE(Get<VideoPlayer>("Loading/" + video).isPlaying()) << save;
        // Comparing the two flags for inequality demands that exactly one of the videos is shown.
        EXPECT_NE(Sees("Loading/player"), Sees("Loading/introPlayer"));
    }
}

TEST_F(LoadingTest, AVideoLeftAlonePlaysToItsEndAndHonoursTheMute) {
    platform.files.contents["save.json"] = ToJson(Veteran());
    platform.preferences.SetInt("SOUND_MUTE", 1);
    Launch();
    EXPECT_TRUE(Get<VideoPlayer>("Loading/player").isMuted());

    // No key or tap is sent here, so the loading gets past the video only when the video ends by
    // itself.
    WaitUntil([this] { return HasLoaded(); });
    EXPECT_TRUE(log.Contains("LoadingWindow::OnPlayerPlaybackCompleted"));
    EXPECT_EQ(log.Count("Video playback completed"), 1);
}

TEST_F(LoadingTest, ATapSkipsTheVideoOnceAndTheStepsFollowInOrder) {
    platform.device.info().language = SystemLanguage::Russian;
    Launch();
    TapAt({540, 960});
    // The first tap has already ended the video and shown the first step. The second tap must not
    // start the loading again, which would add another "Loading started 0" to the list below.
    EXPECT_EQ(TextOf("MapLoading/tip"), "Авторизация");
    TapAt({540, 960});
    WaitUntil([this] { return !Sees("MapLoading/window"); });

    std::vector<std::string> steps;
    // The prefix "Loading st" picks up both the "started" and the "step" messages, in the order in
    // which they were logged.
    for (const LogMessage& message : log.messages())
        if (message.text.starts_with("Loading st"))
            steps.push_back(message.text);
    // The whole list is compared, so a step that is missing, repeated or out of order fails. The
    // space at the end of each text is part of the message.
    EXPECT_THAT(steps, ElementsAre("Loading started 0: Loading.Authorization ", "Loading step 1: Loading.Database ",
                                   "Loading step 2: Loading.Sound ", "Loading step 3: Loading.Map ",
                                   "Loading started 3: Loading.Map ", "Loading step 4: Loading.Complete "));
    EXPECT_EQ(currentState(), "MapState");
}

// The two saves differ in their money, which tells which one was loaded: 222 means the custom
// file, 111 the fallback to save.json.
TEST_F(LoadingTest, ACustomSaveMustLieInTheDataFolder) {
    platform.files.contents["save2.json"] = ToJson(Veteran({222, 0}));
    platform.files.contents["save.json"] = ToJson(Veteran({111, 0}));
    // Only the bare file name is accepted. A path that climbs out of the folder, an absolute path
    // and ".." itself all lead back to the usual save.
    const std::pair<std::string, double> cases[] = {
        {"save2.json", 222}, {"../save2.json", 111}, {"/data/save2.json", 111}, {"..", 111}};
    for (const auto& [name, money] : cases) {
        platform.preferences.SetString("CUSTOM_SAVE", name);
        Load();
        EXPECT_EQ(logic().GetPlayerMoney(), EngNotation(money, 0)) << name;
    }
}

TEST_F(LoadingTest, BrokenDesignDataIsExplainedInThePlayersWordsAndEndsTheGame) {
    platform.preferences.SetString("lang", "de");
    // On its way from the file to the parser the text is cut short, or made to name a profile that it does not hold.
    const std::pair<void (*)(std::string&), std::string> cases[] = {
        {[](std::string& text) { text.resize(text.size() / 2); }, "database.json: dbs[0]"},
        {[](std::string& text) { text.replace(text.find(R"("default")"), 9, R"("missing")"); },
         R"(database.json: current: no profile is called "missing")"},
    };
    for (const auto& [breakText, logged] : cases) {
        Launch();
        // Subscribed after the launch but before the key press, so that the handler is in place
        // when the text arrives. The cast changes the very string that is being passed on; a
        // changed copy would leave the parser with the intact text.
        Global::Instance().OnDataLoaded.Subscribe(
            Global::Instance(), [breakText](const std::string& text) { breakText(const_cast<std::string&>(text)); });
        PressKey(Key::Other);
        WaitUntil([this] { return Sees("Error/window"); });

        // The player reads a sentence in the chosen language, while the file name and the place in
        // the JSON go to the log, where the end of the round looks for them.
        const std::string message = "Die Level des Spiels konnten nicht gelesen werden. "
                                    "Installiere das Spiel neu, um es zu reparieren.";
        EXPECT_EQ(TextOf("Error/title"), "Fehler");
        EXPECT_EQ(TextOf("Error/description"), message);
        EXPECT_EQ(TextOf("Error/ok"), "Beenden");
        // The tip and the state show that the loading has stopped at the data step and not run on
        // behind the error window.
        EXPECT_EQ(TextOf("MapLoading/tip"), "Daten werden geladen");
        EXPECT_EQ(currentState(), "LoadingState");
        // No save existed before, and a start that failed must not leave one.
        EXPECT_FALSE(platform.files.contents.contains("save.json"));
        // Also empties the log, so that the next round and TearDown do not meet this error again.
        ExpectLoggedFailure(logged);

        // Showing the error does not yet end the game. Only the button hands the message to the
        // engine as its failure, and the window stays up meanwhile.
        EXPECT_FALSE(Engine::Instance().failure());
        Tap("Error/ok");
        EXPECT_EQ(Engine::Instance().failure(), message);
        EXPECT_TRUE(Sees("Error/window"));
    }
}

TEST_F(LoadingTest, AFailureAtTheStartNamesTheBrokenFileInWords) {
    platform.preferences.SetString("lang", "ru");
    Launch();
    // Exception pointers let one array hold errors of different types without slicing them. A
    // JsonError is told by its file name, with or without folders before it; an unknown file gets
    // the general sentence, and an error that is no JsonError gets no advice to reinstall.
    const std::pair<std::exception_ptr, std::string> cases[] = {
        {std::make_exception_ptr(JsonError("/game/assets/Data/Buildings.json", "Buildings.json: energy[0]: no")),
         "Не удалось прочитать список зданий игры. Переустановите игру, чтобы это исправить."},
        {std::make_exception_ptr(JsonError("Tutorial.json", "Tutorial.json: cannot be read")),
         "Не удалось прочитать файл обучения. Переустановите игру, чтобы это исправить."},
        {std::make_exception_ptr(JsonError("other.json", "other.json: no")),
         "Не удалось запустить игру. Переустановите игру, чтобы это исправить."},
        {std::make_exception_ptr(std::runtime_error("the store is gone")), "Не удалось запустить игру."},
    };
    for (const auto& [failure, message] : cases) {
        // Throwing and catching by reference gives the report an exception of its original type,
        // as a real failure would.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& thrown) {
            StartUp::ReportFailure(thrown);
        }
        Frame();
        EXPECT_EQ(TextOf("Error/description"), message);
        EXPECT_EQ(TextOf("Error/title") + " " + TextOf("Error/ok"), "Ошибка Выйти");
        log.Clear();
    }
}

// Three loads, one question: offline there is none, online with 0.0.1 on record the dialog comes,
// and once accepted it stays away although the game is still online.
TEST_F(LoadingTest, ConsentIsAskedOnlineOnceForEachVersion) {
    Load();
    EXPECT_EQ(currentState(), "MapState");

    GoOnline();
    platform.preferences.SetString("GDPR_ACCEPT_VERSION", "0.0.1");
    Load();
    // An assertion that stops the test, since the taps below need the dialog.
    ASSERT_EQ(currentState(), "GDPRState");
    EXPECT_FALSE(Sees("MapLoading/tip") || Sees("Consent/close"));
    EXPECT_TRUE(platform.preferences.HasKey("LAST_RATEUS_SHOW"));

    Tap("Consent/accept");
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(platform.preferences.GetString("GDPR_ACCEPT_VERSION"), BuildInfo::version());
    WaitUntil([this] { return !Sees("MapLoading/window"); });

    Load();
    EXPECT_EQ(currentState(), "MapState");
}

TEST_F(LoadingTest, OnlyTheLinksOfTheConsentTextOpenAnything) {
    GoOnline();
    Load();
    Wait(0.5);
    const Vec2 middle = Get("Consent/line1").worldPosition();
    TapAt(middle + Vec2(0, 90));
    EXPECT_THAT(platform.links.opened, IsEmpty());

    // Fourteen taps, seven across each of two rows, sweep the text, so the test need not know
    // where in a line the links lie.
    for (const float y : {24.f, -24.f})
        for (float x = -360; x <= 360; x += 120)
            TapAt(middle + Vec2(x, y));
    // Several taps can hit the same link. The set drops the repeats and sorts the rest, which is
    // why the privacy address comes first.
    EXPECT_THAT(std::set(platform.links.opened.begin(), platform.links.opened.end()),
                ElementsAre("https://privacy.test", "https://terms.test"));
}

TEST(ConsentText, WrapNeedsAPairOfTags) {
    EXPECT_EQ(GDPRWindow::wrap("[1]", "See [1]our terms[1].", "u"), "See <u><link=\"u\">our terms</link></u>.");
    // Without a second matching tag there is nothing to enclose, so the text comes back unchanged,
    // and tags with another number are left alone.
    for (const std::string text : {"", "No tags", "One [1] tag", "[2]Others[2]"})
        EXPECT_EQ(GDPRWindow::wrap("[1]", text, "u"), text);
}

TEST_F(LoadingTest, OnlyAServerThatAnswersHelloBringsTheConsentDialog) {
    CurlWeb web({.duration = 2s});
    const LoopbackServer healthy;
    const LoopbackServer failing([](const auto&) { return Reply{.status = 500}; });
    const LoopbackServer hanging([](const auto&) { return Reply{.hangs = true}; });
    // An error status, a silent server and a dead address all count as being offline: the player
    // gets the map without being asked for consent.
    const std::pair<std::string, std::string> cases[] = {{healthy.url(), "GDPRState"},
                                                         {failing.url(), "MapState"},
                                                         {hanging.url(), "MapState"},
                                                         {LoopbackServer::DeadUrl(), "MapState"}};
    platform.deployment.settings().remoteConfigUrl = "";
    for (const auto& [url, state] : cases) {
        platform.deployment.settings().server = url;
        Launch();
        PressKey(Key::Other);
        WaitUntil([this] { return currentState() == "MapLoadingState"; });

        // The replies come from a loopback server and not from the scripted platform, so the web
        // client has to be polled until they have taken effect.
        PollUntil([&] { web.Poll(); }, [this] { return HasLoaded(); });
        EXPECT_EQ(currentState(), state) << url;
    }
    // If the healthy server was never asked, at(0) throws and the test fails.
    EXPECT_EQ(healthy.requests().at(0).method + healthy.requests().at(0).target, "GET/hello");
}

TEST_F(LoadingTest, AnAscensionStartsTheNextLevelWithWhatWasPaidFor) {
    // The first entry loads the database from which the researches are read below; the second one
    // plays the save made with them.
    EnterMap();
    PlayerSave save = With(Veteran(), "Energy1", {{18, 19}});
    for (const ResearchData& research : States::Instance().db()->researches.GetResearches())
        save.map.researches.push_back({research.Id()});
    save.economic.premiumLevel = 1;
    save.inventory.tools = {{ObstacleType::Forest, 41}};
    EnterMap(save);

    Tap("BottomBar/menu");
    Tap("Menu/ascend");
    EXPECT_EQ(currentState(), "AscensionLoadingState");
    EXPECT_EQ(TextOf("AscensionLoading/system"), "Vega System");
    // The save already holds the next level, without researches, while the loading screen is still
    // up. Leaving the game at this point would not bring the old level back.
    EXPECT_EQ(savedGame().map.id, 1);
    EXPECT_THAT(savedGame().map.researches, IsEmpty());

    WaitUntil([this] { return !Sees("AscensionLoading/window"); }, 2);
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(logic().GetResearchLevel(), 100);
    // The building is gone and the money is back to 10, while the premium level and the 41 tools
    // from the inventory carry over.
    EXPECT_EQ(BuildingAt({18, 19}), "");
    EXPECT_EQ(logic().GetPlayerMoney(), EngNotation(10, 0));
    EXPECT_EQ(logic().PremiumLevel(), 1);
    EXPECT_EQ(logic().DemolisherCount(), 41);

    // Number 24 still has a name to itself; 25 takes the same name again with its number added.
    EXPECT_EQ(AscensionLoadingWindow::SystemName(24), "Polaris System");
    EXPECT_EQ(AscensionLoadingWindow::SystemName(25), "Polaris System 25");
}

TEST_F(LoadingTest, TheCurtainServesOneAscensionAfterAnother) {
    EnterMap(Veteran());
    // Two rounds at normal speed show that the window can be used again. In the third, game time
    // stands still: the window still becomes opaque, but the state is already the map.
    for (const float timeScale : {1.f, 1.f, 0.f}) {
        Time::SetTimeScale(timeScale);
        // The value must be set before the change of state, because the state names its system by
        // it on the way in.
        States::State<AscensionLoadingState>()->value = 3;
        States::Change<AscensionLoadingState>();
        Wait(0.5);
        EXPECT_EQ(TextOf("AscensionLoading/system"), "Altair System");
        EXPECT_EQ(Get("AscensionLoading/window").alpha(), 1);
        EXPECT_EQ(currentState(), timeScale > 0 ? "AscensionLoadingState" : "MapState");

        // The time scale is static and would stay at zero for whatever runs next, the wait below
        // included.
        Time::SetTimeScale(1);
        WaitUntil([this] { return !Sees("AscensionLoading/window"); }, 2);
    }
}

TEST_F(LoadingTest, AFullDiskIsReportedUntilTheSaveIsWritten) {
    EnterMap(Veteran());
    // Only writing fails. Reading still works, so savedGame can show what is really on the disk.
    platform.files.shouldFail = [](std::string_view operation, const std::string&) { return operation == "Write"; };
    logic().PlayerBuild(*States::Instance().db()->buildings.FindById("Energy1"), {{18, 19}});
    EXPECT_THAT(TextOf("Error/window"), AllOf(HasSubstr("Error"), HasSubstr("could not be saved")));

    // The window cannot be dismissed while the building exists only in memory.
    Tap("Error/close");
    EXPECT_TRUE(Sees("Error/window"));
    EXPECT_THAT(savedGame().map.buildings, IsEmpty());

    platform.files.shouldFail = nullptr;
    // With the disk working again, the button repeats the write, and only its success closes the
    // window.
    Tap("Error/ok");
    EXPECT_FALSE(Sees("Error/window"));
    EXPECT_THAT(savedGame().map.buildings, SizeIs(1));
    ExpectLoggedFailure("save.json");
}

TEST_F(LoadingTest, ASaveThatTheDiskWillNotGiveUpIsAskedForAgainNeverPlayedOver) {
    const std::string veteran = ToJson(Veteran({222, 0}));
    platform.files.contents["save.json"] = veteran;
    // The other files stay readable, so the loading gets as far as the save before it stops.
    platform.files.shouldFail = [](std::string_view operation, const std::string& name) {
        return operation == "Read" && name == "save.json";
    };
    Launch();
    PressKey(Key::Other);
    WaitUntil([this] { return Sees("Error/window"); });
    EXPECT_THAT(TextOf("Error/window"), AllOf(HasSubstr("Error"), HasSubstr("could not be read")));
    EXPECT_EQ(currentState(), "MapLoadingState");

    Tap("Error/ok");
    EXPECT_TRUE(Sees("Error/window"));
    EXPECT_EQ(currentState(), "MapLoadingState");
    // The file is still the same text: no new game has been written over progress that merely
    // could not be read.
    EXPECT_EQ(platform.files.contents["save.json"], veteran);

    platform.files.shouldFail = nullptr;
    // The same loading goes on from where it stopped, without another launch.
    Tap("Error/ok");
    EXPECT_FALSE(Sees("Error/window"));
    EXPECT_TRUE(HasLoaded());
    EXPECT_EQ(logic().GetPlayerMoney(), EngNotation(222, 0));
    // A failed read proves nothing about the contents, so the file is not set aside as a bad one.
    EXPECT_FALSE(platform.files.contents.contains("save.json.bad"));
    ExpectLoggedFailure("save.json");
}

TEST_F(LoadingTest, AVersionThatIsTooOldOnlyLeadsToTheStore) {
    GoOnline("999.0.0");
    // Consent is given beforehand, so that its dialog does not come up in place of the map and the
    // update window.
    platform.preferences.SetString("GDPR_ACCEPT_VERSION", BuildInfo::version());
    EnterMap(Veteran());

    EXPECT_FALSE(Sees("Update/close"));
    // Tap throws because the update window keeps the button out of reach.
    EXPECT_ANY_THROW(Tap("BottomBar/menu"));
    Tap("Update/update");
    EXPECT_THAT(platform.links.opened, ElementsAre("market://details?id=test.corvanta"));
    // The window outlasts the visit to the store, so coming back does not let the old version be
    // played.
    EXPECT_TRUE(Sees("Update/window"));
}

} // namespace
} // namespace corvanta
