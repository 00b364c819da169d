// The hidden developer panel: the secret that opens it, its pages, the log view, the save slots, and saves uploaded
// and fetched back.

#include "base/build_info.h"
#include "base/json.h"
#include "desktop/system/curl_web.h"
#include "devtools/panel/dev_panel_controller.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/video_player.h"
#include "game/map/map_test.h"
#include "loopback/loopback_server.h"
#include "services/diagnostics/log_tracer.h"
#include "services/store/purchases_manager.h"

namespace corvanta {
namespace {

// The y axis grows upwards: both points, at y 1880, lie above the root grid, which ends at 1770,
// and at x 40 and 1040 they also lie outside its sides at 50 and 1030.
constexpr Vec2 TOP_RIGHT{1040, 1880};
constexpr Vec2 TOP_LEFT{40, 1880};

// Drives the panel through taps and typed keys on the running map, as a player would. TapEntry is
// the basis of Choose and TypeLogId, and all three find their buttons through Entry. A missing or
// covered entry throws, so a wrong page ends the test at the tap that missed.
class PanelTest : public MapTest {
protected:
    // Null while the developer mode is off, so a test has to establish that the panel exists
    // before it follows the pointer.
    static DevPanelController* panel() { return DevPanelController::instance(); }

    // The wait also follows the last tap, so two series in a row are 0.2 seconds apart, like the
    // taps within one.
    void TapSeries(Vec2 corner, int taps = 5) {
        for (int tap = 0; tap < taps; ++tap) {
            TapAt(corner);
            Wait(0.2);
        }
    }

    // The order matters: the right corner has to be completed before the left one, and the reverse
    // opens nothing.
    void MakeTheSecret() {
        TapSeries(TOP_RIGHT);
        TapSeries(TOP_LEFT);
    }

    /// Makes the secret and opens the root page.
    void OpenPanel() {
        MakeTheSecret();
        Tap("DevPanel/showButton");
    }

    /// The foremost button of the panel with that name. Names such as "Show/Hide GAME UI" cannot be a path.
    static SimpleButton& Entry(std::string_view name) {
        SimpleButton* found = nullptr;
        // A later match overwrites an earlier one, so the button visited last wins. That is the
        // foremost one as long as ForEach visits the canvas from back to front.
        Scene::Instance().canvas().ForEach<SimpleButton>([&](SimpleButton& button) {
            // The DevButton component keeps out buttons of the game that happen to share the name,
            // and a disabled entry counts as absent.
            if (button.name() == name && button.GetComponent<DevButton>() && button.isEnabled())
                found = &button;
        });
        // Throwing instead of returning null lets a test check an entry's presence with
        // EXPECT_NO_THROW and its absence with EXPECT_ANY_THROW.
        if (found == nullptr)
            throw std::runtime_error("The panel shows no entry \"" + std::string(name) + '"');
        return *found;
    }

    // Entry also finds a button that lies under an open page. The raycast therefore comes first,
    // and a covered entry throws instead of passing the tap to whatever lies over it.
    void TapEntry(std::string_view name) {
        Widget& entry = Entry(name);
        const std::vector<SceneObject*> hits = Scene::Instance().RaycastAll(entry.worldPosition());
        bool isHit = false;
        // The topmost hit may be a child of the button, such as its label, so the walk goes up
        // through the parents. With no hit at all it starts at null and the entry counts as
        // missed.
        for (const SceneObject* object = hits.empty() ? nullptr : hits.front(); object; object = object->parent())
            isHit = isHit || object == &entry;
        if (!isHit)
            throw std::runtime_error("A tap on the entry \"" + std::string(name) + "\" would miss it");
        TapAt(entry.worldPosition());
    }

    /// Opens the pages on the way and taps the last entry.
    void Choose(std::initializer_list<std::string_view> entries) {
        // Each name is looked up only after the tap before it, because an entry of a page does not
        // exist until that page has been opened.
        for (const std::string_view entry : entries)
            TapEntry(entry);
    }

    // The lookup goes by the object's name, which stays the same while the text changes: the entry
    // named "SWITCH GAME" can read "SWITCH GAME (save2.json)".
    std::string EntryText(std::string_view name) { return Entry(name).legend().label().text(); }
    std::string status() const { return TextOf("DevPanel/textStatus"); }

    // Transfers are polled before the frame, so the frame can already act on what has arrived.
    void Poll(CurlWeb& web) {
        web.Poll();
        Frame();
    }

    // Starts from the root page and relies on "load" to close the page it opened, since tests call
    // this several times in a row without tapping a back button.
    void TypeLogId(const std::string& id) {
        TapEntry("load save from server");
        Tap("DevInputField");
        Type(id);
        PressKey(Key::Enter);
        TapEntry("load");
    }
};

TEST_F(PanelTest, TheSecretTurnsTheDeveloperModeOnUntilItIsLeft) {
    EnterMap();
    // Each gesture breaks one rule of the secret: the order of the corners, the five taps in each,
    // or the pace between them.
    const std::pair<std::string, std::function<void()>> misses[] = {
        {"corners swapped",
         [&] {
             TapSeries(TOP_LEFT);
             TapSeries(TOP_RIGHT);
         }},
        {"four taps",
         [&] {
             TapSeries(TOP_RIGHT, 4);
             TapSeries(TOP_LEFT);
         }},
        {"a pause",
         [&] {
             // Three and two make five taps, but the gap between them is 1.4 seconds, the wait of
             // the last tap included, and that starts the count anew.
             TapSeries(TOP_RIGHT, 3);
             Wait(1.2);
             TapSeries(TOP_RIGHT, 2);
             TapSeries(TOP_LEFT);
         }},
    };
    for (const auto& [name, gesture] : misses) {
        // A fresh run for each gesture, so that taps left over from the one before cannot complete
        // a series.
        Restart();
        gesture();
        EXPECT_FALSE(panel()) << name;
    }

    Restart();
    log.Clear();
    TapSeries(TOP_RIGHT, 3);
    TapAt({540, 1000}); // Elsewhere, and not counted against the series.
    TapSeries(TOP_RIGHT, 2);
    TapSeries(TOP_LEFT);
    ASSERT_TRUE(panel());
    // One line for each completed corner, so two for the whole secret.
    EXPECT_EQ(log.Count("Secret Click!"), 2);
    // This preference carries the mode into the next run: after the restart below the opening
    // button is there without any gesture.
    EXPECT_EQ(platform.preferences.GetInt("su"), 1);
    EXPECT_TRUE(Sees("DevPanel/showButton"));
    EXPECT_FALSE(Sees("DevPanel/root"));
    EXPECT_THAT(TextOf("showButton/TextVersion"), HasSubstr(std::string(BuildInfo::version())));

    MakeTheSecret(); // Once is enough: the same run takes no more.
    EXPECT_EQ(log.Count("Secret Click!"), 2);

    Restart();
    Tap("DevPanel/showButton");
    EXPECT_TRUE(Sees("DevPanel/root"));
    EXPECT_FALSE(Sees("DevPanel/showButton"));
    EXPECT_EQ(status(), "Attribution ID: " + platform.attribution.deviceId());
    Choose({"DEV PANEL", "Exit Developer Mode"});
    Frame();
    EXPECT_FALSE(panel());
    // Leaving removes the key rather than storing a zero, and the next restart finds no panel.
    EXPECT_FALSE(platform.preferences.HasKey("su"));

    Restart();
    EXPECT_FALSE(panel());
}

TEST_F(PanelTest, TheRootPageOffersItsEntriesInOrder) {
    EnterMap();
    OpenPanel();
    std::vector<std::string> entries;
    // Only direct children with a DevButton count, so other widgets in the list are passed over.
    // The match is exact, and an entry that is added, moved or renamed has to be changed here too.
    for (const auto& child : Get("DevPanel/root/grid/buttons").children())
        if (child->GetComponent<DevButton>())
            entries.push_back(child->name());
    EXPECT_THAT(entries, ElementsAre("DEV PANEL", "Increase Max Camera Distance", "Dialogs", "Send LOG To Server",
                                     "send error test", "error test", "Resources", "Reset Analytics State",
                                     "Simulate Pause HH:MM", "Complete Tutorials", "GameSpeed", "Notifications test",
                                     "Reset Progress Super", "Show Log", "Ad Mediation", "load save from server",
                                     "break purchases", "SWITCH GAME"));
}

TEST_F(PanelTest, PagesNestInsideTheirParentsAndCloseByTheirBackButtons) {
    EnterMap();
    OpenPanel();
    const Rect rootGrid = Get("DevPanel/root/grid").screenRect();
    EXPECT_EQ(rootGrid.min, Vec2(50, 150));
    EXPECT_EQ(rootGrid.max, Vec2(1030, 1770));

    TapEntry("Dialogs");
    const Rect pageGrid = Get("root/page/grid").screenRect();
    // The page is inset by 50 on every side of the root grid: from (50, 150) to (100, 200), and
    // from (1030, 1770) to (980, 1720).
    EXPECT_EQ(pageGrid.min, rootGrid.min + Vec2(50));
    EXPECT_EQ(pageGrid.max, rootGrid.max - Vec2(50));
    EXPECT_EQ(TextOf("root/page/title"), "Dialogs");
    EXPECT_ANY_THROW(TapEntry("Show Log")); // Covered by the page.

    Tap("root/page/back");
    Frame();
    EXPECT_FALSE(Sees("root/page"));
    Tap("DevPanel/root/grid/back");
    EXPECT_FALSE(Sees("DevPanel/root"));
    EXPECT_TRUE(Sees("DevPanel/showButton"));

    // A closing entry on a page closes only that page; on the root, the root.
    Tap("DevPanel/showButton");
    Choose({"Dialogs", "RateGame"});
    EXPECT_EQ(currentState(), "RateGameState");
    EXPECT_TRUE(Sees("DevPanel/root"));
    EXPECT_FALSE(Sees("root/page"));
    TapEntry("Show Log");
    EXPECT_FALSE(Sees("DevPanel/root"));
}

TEST_F(PanelTest, TheGameUIAndTheOpeningButtonHideAndComeBack) {
    EnterMap();
    OpenPanel();
    // Choosing the entry closes its page, which is why the way back begins at "DEV PANEL" again.
    Choose({"DEV PANEL", "Show/Hide GAME UI"});
    EXPECT_FALSE(Sees("TopBar") || Sees("BottomBar"));
    Choose({"DEV PANEL", "Show/Hide GAME UI"});
    EXPECT_TRUE(Sees("TopBar") && Sees("BottomBar"));

    // The entry changes only the opening button's alpha. The root page has to be closed before
    // that button can be looked at and tapped.
    Choose({"DEV PANEL", "Hide DEV Panel"});
    Tap("DevPanel/root/grid/back");
    EXPECT_EQ(Get("DevPanel/showButton").alpha(), 0);
    Tap("DevPanel/showButton"); // Unseen, but there.
    EXPECT_TRUE(Sees("DevPanel/root"));
    Choose({"DEV PANEL", "Hide DEV Panel"});
    Tap("DevPanel/root/grid/back");
    EXPECT_EQ(Get("DevPanel/showButton").alpha(), 1);
}

TEST_F(PanelTest, TheLogViewShowsTheLatestLinesAndKeepsUpWithNewOnes) {
    EnterMap();
    OpenPanel();
    TapEntry("Show Log");
    // Read again after more lines are logged, so this has to refer to the live list and not to a
    // copy.
    const auto& captured = Dev::LogTracer::logData();
    EXPECT_EQ(panel()->logItemCount(), std::min<std::size_t>(captured.size(), 300));
    EXPECT_TRUE(Sees("DevPanel/logPanel"));
    EXPECT_FALSE(Sees("DevPanel/showButton"));

    for (int line = 0; line < 400; ++line)
        Log::Info("line {}", line);
    // An open view holds one item more than the 300 it may start with. From there on each new line
    // pushes out an old one, so the count stays at 301.
    EXPECT_EQ(panel()->logItemCount(), 301);
    Log::Info("{}", std::string(1500, 'x'));
    EXPECT_EQ(panel()->logItemCount(), 301);
    const Label& last = *dynamic_cast<Label*>(Get("scrollRect/content").children().back().get());
    // The cut is made on the captured line as a whole, at 1000 characters, so the expected text is
    // taken from the capture and not from the 1500 letters logged.
    EXPECT_EQ(last.text(), captured.back()->substr(0, 1000) + "\n.......... too long");

    Tap("logPanel/close");
    EXPECT_FALSE(Sees("DevPanel/logPanel"));
    Tap("DevPanel/showButton");
    TapEntry("Show Log");
    Wait(0.2);
    EXPECT_EQ(panel()->logItemCount(), 300);
    const ScrollView& view = Get<ScrollView>("scrollRect");
    // Without something to scroll, the next check would hold trivially as zero equals zero.
    EXPECT_GT(view.range(), 0);
    EXPECT_EQ(view.offset(), view.range());
}

TEST_F(PanelTest, TheCheatsActOnTheRunningGame) {
    // The small sum of money and the unfinished tutorial give the cheats something visible to
    // change.
    PlayerSave beginner = Veteran({5, 0}, {5, 0});
    beginner.tutorial.stage = 0;
    EnterMap(beginner);
    OpenPanel();

    Choose({"Resources", "Add"});
    Wait(0.6); // Until the next tick.
    EXPECT_GT(logic().GetPlayerMoney(), EngNotation(5, 0));
    // Adding leaves the Resources page open, so "Reset" is tapped on it directly and the page is
    // closed by hand afterwards.
    Choose({"Reset"});
    Wait(0.6);
    EXPECT_LE(logic().GetPlayerMoney(), EngNotation(5, 0));
    Tap("root/page/back");

    Choose({"GameSpeed", "5"});
    EXPECT_EQ(Time::timeScale(), 5);
    Choose({"1"});
    EXPECT_EQ(Time::timeScale(), 1);
    Tap("root/page/back");

    TapEntry("Complete Tutorials");
    Wait(0.5);
    EXPECT_NE(savedGame().tutorial.stage, 0);

    TapEntry("Simulate Pause HH:MM");
    // Only the presence of the choices is checked here, the negative one included; the tap below
    // tries ten hours.
    for (const char* label : {"480:00", "240:00", "120:00", "24:00", "10:00", "01:00", "00:30", "00:15", "-1:00"})
        EXPECT_NO_THROW(Entry(label)) << label;
    TapEntry("10:00");
    Wait(1);
    EXPECT_EQ(currentState(), "ResumeGameState");
    Tap("root/page/back");

    TapEntry("Reset Progress Super");
    Wait(1);
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(savedGame().tutorial.stage, 0);

    TapEntry("Ad Mediation");
    EXPECT_EQ(platform.ads.debuggerRequests, 1);
    // "Ad Mediation" and "break purchases" close the root page, so it is opened again after each.
    // The entries tapped after them leave it open.
    Tap("DevPanel/showButton");
    TapEntry("break purchases");
    EXPECT_FALSE(PurchasesManager::Instance().actionProcessPurchase);

    Tap("DevPanel/showButton");
    // Cleared so that only notifications scheduled by the entry itself can satisfy the check.
    platform.notifications.scheduled.clear();
    TapEntry("Notifications test");
    EXPECT_THAT(platform.notifications.scheduled, Not(IsEmpty()));
    TapEntry("send error test");
    EXPECT_TRUE(log.Contains(">>>send error test"));
    TapEntry("error test");
    ExpectLoggedFailure("test");
}

TEST_F(PanelTest, AnUploadWithoutANetworkShowsErrorForItsId) {
    EnterMap();
    OpenPanel();
    TapEntry("Send LOG To Server");
    // Waiting for the text to leave "Sending..." ends on success and on failure alike, so the
    // check that follows decides which it was.
    WaitUntil([&] { return EntryText("Send LOG To Server") != "Sending..."; });
    EXPECT_EQ(EntryText("Send LOG To Server"), "Log ID: error");
}

// The accepted answers are 18 digits, the longest allowed, and a single digit whose trailing line
// break is dropped. One digit more, an empty answer or a page of markup all end as "error".
TEST_F(PanelTest, AnAnswerThatIsNotOneToEighteenDigitsFailsTheUpload) {
    const std::pair<std::string, std::string> cases[] = {
        {"123456789012345678", "Log ID: 123456789012345678"},
        {"7\r\n", "Log ID: 7"},
        {"1234567890123456789", "Log ID: error"},
        {std::string(2'000'000, '9'), "Log ID: error"},
        {"", "Log ID: error"},
        {"<html>login</html>", "Log ID: error"},
    };
    EnterMap();
    OpenPanel();
    for (const auto& [answer, label] : cases) {
        // The answer is captured by value and given to every request, whatever its address.
        platform.web.respond = [answer](const WebRequest&) { return WebResponse{.text = answer}; };
        log.Clear();
        TapEntry("Send LOG To Server");
        WaitUntil([&] { return EntryText("Send LOG To Server") != "Sending..."; });
        const std::string shown = EntryText("Send LOG To Server");
        // The longest label expected has 26 characters, so the cut at 40 never alters a right one.
        // It keeps a wrong one from printing two million digits into the test's output.
        EXPECT_EQ(shown.size() > 40 ? shown.substr(0, 40) + "..." : shown, label) << answer.size() << " characters";
        EXPECT_FALSE(log.Contains(std::string(19, '9'))) << "the log is spared a long answer";
    }
}

TEST_F(PanelTest, SlotsSwitchThereAndBackWithBothGamesIntact) {
    // The building at this cell marks the first slot: seeing it or not tells which game is on the
    // map.
    EnterMap(With(Veteran(), "Energy1", {{18, 19}}));
    OpenPanel();
    EXPECT_EQ(EntryText("SWITCH GAME"), "SWITCH GAME (save.json)");

    Choose({"SWITCH GAME", "save2.json"});
    Wait(1);
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(BuildingAt({18, 19}), "");
    EXPECT_EQ(States::Instance().SAVE_PATH(), "save2.json");
    EXPECT_EQ(EntryText("SWITCH GAME"), "SWITCH GAME (save2.json)");
    Choose({"Resources", "Add"});
    Wait(0.6);
    // Noted before switching away, to be compared first with the slot's file and then with the
    // game after a restart.
    const EngNotation slot2Money = logic().GetPlayerMoney();
    Tap("root/page/back");

    Choose({"SWITCH GAME", "save.json"});
    Wait(1);
    EXPECT_EQ(BuildingAt({18, 19}), "Energy1");
    // The switch has to write the game being left into its own file before it opens the other.
    EXPECT_EQ(FromJson<PlayerSave>(platform.files.contents.at("save2.json"), "").economic.money, slot2Money);

    // The slot in use: not even a save.
    const int saves = log.Count("Saving at");
    Choose({"SWITCH GAME", "save.json"});
    EXPECT_EQ(log.Count("Saving at"), saves);

    Choose({"SWITCH GAME", "save2.json"});
    Restart();
    // The chosen slot outlasts the run, so the restart opens it without another switch.
    EXPECT_EQ(States::Instance().SAVE_PATH(), "save2.json");
    EXPECT_EQ(logic().GetPlayerMoney(), slot2Money);
}

TEST_F(PanelTest, ASlotWhoseFileIsUnreadableKeepsThatFileAside) {
    platform.files.contents["save3.json"] = "{broken";
    EnterMap();
    OpenPanel();
    Choose({"SWITCH GAME", "save3.json"});
    Wait(1);
    ExpectLoggedFailure("cannot be read");
    EXPECT_EQ(currentState(), "MapState");
    // The slot opens as a new game, which starts with 10 money.
    EXPECT_EQ(savedGame().economic.money, EngNotation(10, 0));
    // The old text has to survive under another name, because save3.json now belongs to the new
    // game.
    EXPECT_THAT(platform.files.contents, Contains(Pair(Ne("save3.json"), "{broken")));
}

// Goes through real HTTP to a local server. The save is sent before the log, so the save gets id 1
// and the log id 2; the entry shows the log's id, while the save's is found in the game's log.
TEST_F(PanelTest, ALogIsUploadedAndItsSaveLoadedBackByItsId) {
    EnterMap(With(Veteran(), "Energy1", {{18, 19}}));
    const LoopbackServer server;
    CurlWeb web;
    platform.deployment.settings().server = server.url();
    OpenPanel();

    TapEntry("Send LOG To Server");
    EXPECT_EQ(EntryText("Send LOG To Server"), "Sending...");
    // Nothing arrives unless the client is polled, so each round of waiting also polls it and runs
    // a frame.
    ASSERT_TRUE(PollUntil([&] { Poll(web); }, [&] { return EntryText("Send LOG To Server").starts_with("Log ID: "); }));
    EXPECT_EQ(EntryText("Send LOG To Server"), "Log ID: 2");
    EXPECT_TRUE(log.Contains("Save sent log id: 1"));

    // Clears the building away, so that its return can only come from the loaded save.
    TapEntry("Reset Progress Super");
    Wait(1);
    EXPECT_EQ(BuildingAt({18, 19}), "");

    // The log's own id leads to a log, which is no save.
    TypeLogId("2");
    EXPECT_EQ(EntryText("load save from server"), "load save from server (loading log 2)");
    ASSERT_TRUE(PollUntil([&] { Poll(web); }, [&] { return status().starts_with("error: "); }));
    EXPECT_EQ(BuildingAt({18, 19}), "");
    EXPECT_EQ(EntryText("load save from server"), "load save from server (failed)");

    TypeLogId("1");
    ASSERT_TRUE(PollUntil([&] { Poll(web); }, [&] { return BuildingAt({18, 19}) == "Energy1"; }));
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(status(), "Loaded log 1 into save.json");
    EXPECT_EQ(EntryText("load save from server"), "load save from server (loaded log 1)");
    EXPECT_EQ(savedGame().map.buildings.size(), 1);
    EXPECT_FALSE(States::Instance().getLastSave()->IsNewGame());
}

TEST_F(PanelTest, ALoadThatFailsSaysWhyAndReplacesNothing) {
    PlayerSave noStation = Veteran();
    // Still well-formed JSON, so this save passes the parser and is refused only when its contents
    // are checked.
    noStation.map.stations.clear();
    // The id typed, the answer given to it, and how the status line has to begin.
    const struct {
        std::string id;
        WebResponse answer;
        std::string status;
    } cases[] = {
        {"", {}, "error: a log id is 1 to 18 digits"},
        {"-7", {}, "error: a log id is 1 to 18 digits"},
        {"1234567890123456789", {}, "error: a log id is 1 to 18 digits"},
        {"7", WebResponse::NetworkError("No network"), "error: No network"},
        {"7", WebResponse::FromStatus(404, ""), "error: HTTP 404"},
        {"7", {.text = "Not found"}, "error: log 7"},
        {"7", {.text = ToJson(noStation)}, "error: log 7: map.stations: there is no station"},
    };
    EnterMap(With(Veteran(), "Energy1", {{18, 19}}));
    const std::string before = platform.files.contents.at("save.json");
    OpenPanel();
    for (const auto& [id, answer, expected] : cases) {
        platform.web.respond = [answer](const WebRequest&) { return answer; };
        // Emptied for each case, so the count below belongs to that case alone and the last
        // request is still there after the loop.
        platform.web.requests.clear();
        TypeLogId(id);
        Wait(0.2);
        // Only the beginning is compared, since the reason for an unreadable save may follow the
        // log's id.
        EXPECT_THAT(status(), StartsWith(expected)) << id;
        EXPECT_EQ(EntryText("load save from server"), "load save from server (failed)") << id;
        // An id that is not 1 to 18 digits is refused before any request is made; a valid one is
        // asked for once, without a retry.
        EXPECT_EQ(platform.web.requests.size(), id == "7" ? 1 : 0) << id;
        EXPECT_EQ(platform.files.contents.at("save.json"), before);
        EXPECT_EQ(BuildingAt({18, 19}), "Energy1");
    }
    EXPECT_EQ(platform.web.requests.at(0).url, "https://server.test/log/7");
}

/// The panel where no game can be played: on the developer's start screen with a new profile that has no level yet,
/// or over the loading video, before any profile is loaded.
class PanelWithoutAGameTest : public PanelTest {
protected:
    void OpenOnAnEmptyProfile() {
        // Set before the launch, so the panel is there from the start and the secret need not be
        // made.
        platform.preferences.SetInt("su", 1);
        Launch(SceneKind::Developer);
        WaitUntil([this] { return Sees("Startup/play"); });
        Tap("addProfile");
        Tap("DevPanel/showButton");
    }

    void OpenDuringTheVideo() {
        platform.preferences.SetInt("su", 1);
        // A playable save, so that only the missing profile can be the reason for a refusal.
        platform.files.contents["save.json"] = ToJson(Veteran());
        Launch();
        Time::SetTimeScale(0); // The video plays on meanwhile; this holds the loading behind it when it ends.
        Tap("DevPanel/showButton");
    }

    /// Tries each entry that leads to the map, and finds the save, the slot and the screen as they were.
    void ExpectEveryEntryRefused(const std::string& why, const std::string& screen) {
        // The server offers a good save, so "load" cannot be refused because of a bad answer.
        platform.web.respond = [](const WebRequest&) { return WebResponse{.text = ToJson(Veteran())}; };
        const std::pair<std::string, std::function<void()>> doors[] = {
            {"Reset Progress Super", [&] { TapEntry("Reset Progress Super"); }},
            {"SWITCH GAME",
             [&] {
                 Choose({"SWITCH GAME", "save2.json"});
             }},
            {"load", [&] { TypeLogId("7"); }},
        };
        // A copy taken before the first attempt; comparing the whole set also catches a file that
        // was added, such as one for the other slot.
        const auto files = platform.files.contents;
        for (const auto& [door, open] : doors) {
            // Emptied each time, so that the refusal seen below was written by this entry and is
            // not left from the one before.
            panel()->textStatus().SetText("");
            open();
            Wait(0.5);
            EXPECT_EQ(currentState(), screen) << door;
            EXPECT_FALSE(States::Instance().Logic()) << door;
            EXPECT_THAT(status(), HasSubstr(why)) << door;
            EXPECT_EQ(platform.files.contents, files) << door;
            EXPECT_EQ(States::Instance().SAVE_PATH(), "save.json") << door;
            // A refused switch must not leave its choice behind, or the next run would start from
            // another slot.
            EXPECT_FALSE(platform.preferences.HasKey("CUSTOM_SAVE")) << door;
        }
        // A refusal is told in the status line only and does not count as a logged failure.
        EXPECT_THAT(log.failures(), IsEmpty());
    }
};

TEST_F(PanelWithoutAGameTest, NoEntryWritesOrOpensTheMapOnAProfileThatCannotBePlayed) {
    OpenOnAnEmptyProfile();
    ExpectEveryEntryRefused("has no level to play", "StartupState");
    EXPECT_TRUE(Sees("Startup/play"));
}

TEST_F(PanelWithoutAGameTest, NoEntryWritesOrOpensTheMapBeforeTheProfileIsLoaded) {
    OpenDuringTheVideo();
    // The refusal expected below depends on this: once a profile is loaded, its reason no longer
    // applies.
    ASSERT_FALSE(States::Instance().db());
    ExpectEveryEntryRefused("No design profile is loaded yet", "LoadingState");
}

// The tap on the opening button is the button's: the video plays on. A refusal is of its moment, and once the map has
// opened it no longer holds.
TEST_F(PanelWithoutAGameTest, TheOpeningTapLeavesTheVideoAndARefusalGoesWhenTheMapOpens) {
    OpenDuringTheVideo();
    EXPECT_TRUE(Sees("Loading/player") && Get<VideoPlayer>("Loading/player").isPlaying());
    EXPECT_FALSE(log.Contains("Video playback completed"));
    EXPECT_TRUE(Sees("DevPanel/root"));

    TapEntry("Reset Progress Super");
    ASSERT_THAT(status(), HasSubstr("No design profile is loaded yet"));
    // Time runs again, so the loading can finish and the map can open.
    Time::SetTimeScale(1);
    WaitUntil([this] { return currentState() == "MapState"; });
    // The refusal has given way to the line the panel shows when it is first opened.
    EXPECT_EQ(status(), "Attribution ID: " + platform.attribution.deviceId());
}

} // namespace
} // namespace corvanta
