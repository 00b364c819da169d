/*
 * Checks what a station earns while the game is closed or suspended, and the dialog that reports
 * it on return. Time comes from the platform's test clock: a test moves it with Restart or
 * Suspend, or writes a save whose lastTick lies in the past. The catch-up pays the balance before
 * the dialog opens, so the dialog reports a gain the player already has and an ad adds to it. Some
 * tests open the dialog directly with chosen amounts, which leaves the balance alone until the ad
 * is finished.
 */
#include "base/json.h"
#include "data/settings.h"
#include "engine/assets/assets.h"
#include "engine/widgets/image.h"
#include "game/map/map_test.h"
#include "map/resume/resume_game_state.h"
#include "ui/widgets/theme.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

using std::chrono::days;

class TimeAwayTest : public MapTest {
protected:
    /// The robot's look, as the name of the picture of its eyes.
    bool RobotLooks(std::string_view pose) const {
        // The pose becomes part of a sprite name: "robot_cheer" is looked up as
        // "ui/characters/robot_cheer#eyes". The earnings dialog has to be open, since the picture
        // is found inside it.
        return Get<Image>("Earnings/robot/eyes/picture").sprite() ==
               Assets::GetSprite(fmt::format("ui/characters/{}#eyes", pose));
    }

    // Four buildings side by side on row 19, cells 16 to 19, which bring in both money and
    // science.
    static PlayerSave Earning() {
        PlayerSave save = With(Veteran({100, 0}, {}), "Energy1", {{16, 19}, {17, 19}});
        return With(With(save, "Office1", {{18, 19}}), "Research1", {{19, 19}});
    }
};

TEST_F(TimeAwayTest, ComingBackShowsTheEarningsAndAnAdDoublesThem) {
    Play(Earning());
    // Saving first makes the file match the balance at the moment of leaving, which is the
    // baseline for the gain below.
    logic().addSaveGame();
    const EconomicSave before = savedGame().economic;
    Restart(2h + 5min);
    ASSERT_EQ(currentState(), "ResumeGameState");
    EXPECT_THAT(TextOf("time"), StartsWith("You were away for 2 h, 5 min, "));
    // Measured before any button is tapped, so it holds the catch-up alone. The ad pays the same
    // amount once more, which is why the saved money later lies 2 * gain above the baseline. The
    // tolerance of one percent leaves room for what the station earns meanwhile.
    const double gain = (logic().GetPlayerMoney() - before.money).ToDouble();
    EXPECT_GT(gain, 1000);
    EXPECT_THAT(TextOf("money/amount"), EndsWith("K"));
    EXPECT_THAT(TextOf("description"), Not(HasSubstr("cost more")));
    EXPECT_TRUE(RobotLooks("robot_cheer"));
    EXPECT_EQ(TextOf("Earnings/ok"), "Collect");

    Tap("double");
    platform.ads.Finish();
    Wait(0.2);
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_NEAR((savedGame().economic.money - before.money).ToDouble(), 2 * gain, gain / 100);
    EXPECT_TRUE(Sees("x2"));
    Wait(2);
    EXPECT_FALSE(Sees("x2"));
}

// The catch-up pays up to the moment the map opens, so whatever held the player before it is paid as time away, and
// the ticks on the map pay only what comes after.
TEST_F(TimeAwayTest, EverySecondBeforeTheMapIsPaidOnceWhateverWaitsBeforeIt) {
    enum class Before { Nothing, DiskError, Consent };
    struct Case {
        TimeSpan away;
        Before before;
        TimeSpan waiting;
    };
    for (const auto& [away, before, waiting] : std::vector<Case>{
             {300s, Before::Nothing, {}},
             {1h, Before::Nothing, {}},
             {0s, Before::DiskError, 300s},
             {0s, Before::DiskError, 1h},
             {30min, Before::Consent, 30min},
         }) {
        // Indexed by the value of Before, so the order has to follow the enum.
        const char* const screens[] = {"nothing", "the disk error", "the consent"};
        SCOPED_TRACE(testing::Message() << TotalSeconds(away) << " s away, then " << TotalSeconds(waiting) << " s at "
                                        << screens[static_cast<int>(before)]);
        // A lab earns one science a second, and nothing of it wears out in the hours of these cases.
        PlayerSave save = With(Veteran({0, 0}, {0, 0}), "Research1", {{19, 19}});
        const DateTime lastTick = platform.clock.utcNow() + -away;
        save.economic.lastTick = lastTick.ticks();
        platform.files.contents["save.json"] = ToJson(save);
        // Reads alone fail, so the save stored above stays intact and can be loaded once the fault
        // is lifted.
        if (before == Before::DiskError)
            platform.files.shouldFail = [](std::string_view operation, const std::string&) {
                return operation == "Read";
            };
        if (before == Before::Consent) {
            const std::string config = R"({"google": {"min_version": "0.0.0"}})";
            // The text is captured by value because the handler is called after this block, and
            // its local string, are gone.
            platform.web.respond = [config](const WebRequest&) { return WebResponse{.text = config}; };
            platform.preferences.SetString("GDPR_ACCEPT_VERSION", "0.0.1");
        }

        Launch();
        PressKey(Key::Other);
        if (before == Before::DiskError) {
            WaitUntil([this] { return Sees("Error/window"); });
            Wait(TotalSeconds(waiting), 10);
            // Lifted before OK is tapped, or the next read of the save would fail as well.
            platform.files.shouldFail = nullptr;
            Tap("Error/ok");
            ExpectLoggedFailure("save.json");
        }
        if (before == Before::Consent) {
            WaitUntil([this] { return currentState() == "GDPRState"; });
            Wait(TotalSeconds(waiting), 10);
            Tap("Consent/accept");
            platform.web.respond = nullptr;
        }
        WaitUntil([this] { return States::Instance().Logic() != nullptr; });

        // Below two hours the catch-up counts in steps of five seconds, and the ticks trail by up to half a second.
        const double owed = TotalSeconds(platform.clock.utcNow() - lastTick);
        const double paid = logic().GetPlayerScience().ToDouble();
        EXPECT_LE(paid, owed);
        EXPECT_GE(paid, owed - 5.5);
        WaitUntil([this] { return !Sees("MapLoading/window"); });
        // The dialog is due from half an hour on, so the two cases of 300 s skip this check. The
        // balance began at zero, so the dialog's gain must match what was paid.
        if (owed >= TotalSeconds(30min)) {
            ASSERT_EQ(currentState(), "ResumeGameState");
            EXPECT_NEAR(States::State<ResumeGameState>()->science.ToDouble(), paid, 0.5) << "the dialog's gain";
        }
        Quit();
    }
}

TEST_F(TimeAwayTest, AnAdNeverDoublesALoss) {
    Play(Veteran({100, 0}, {100, 0}));
    // The call shows these amounts without paying them. After the ad the money is still 100, as a
    // loss is not doubled, while the science becomes 100 + 7 = 107.
    States::State<MapState>()->showResumeGameState(1h, {-40, 0}, {7, 0});
    EXPECT_EQ(Get<Label>("money/amount").style().color, Theme::ALERT);
    EXPECT_EQ(Get<Label>("science/amount").style().color, Theme::SCIENCE);
    EXPECT_THAT(TextOf("description"), HasSubstr("cost more than the station earned"))
        << "a loss is not called earnings";
    EXPECT_TRUE(RobotLooks("robot_worried")) << "nor cheered";
    EXPECT_EQ(TextOf("Earnings/ok"), "OK") << "nor collected";
    Tap("double");
    platform.ads.Finish();
    Frame();
    EXPECT_EQ(logic().GetPlayerMoney().ToInt(), 100);
    EXPECT_EQ(logic().GetPlayerScience().ToInt(), 107);
}

TEST_F(TimeAwayTest, AnAdIsOfferedOnlyWhenItWouldPay) {
    struct Case {
        EngNotation money, science;
        bool offered;
    };
    Play();
    // One positive amount is enough for the offer, even beside a loss; zeros and losses alone do
    // not bring it up.
    for (const auto& [money, science, offered] : {Case{{0, 0}, {0, 0}, false}, Case{{-40, 0}, {0, 0}, false},
                                                  Case{{-40, 0}, {7, 0}, true}, Case{{5, 3}, {0, 0}, true}}) {
        States::State<MapState>()->showResumeGameState(1h, money, science);
        EXPECT_EQ(Sees("double"), offered) << money.ToString() << " " << science.ToString();
        EXPECT_TRUE(Sees("Earnings/ok"));
        States::Flush();
    }
}

TEST_F(TimeAwayTest, TheLongerTheAbsenceTheCoarserTheReplay) {
    struct Case {
        TimeSpan away;
        std::string replay;
        std::string dialog;
    };
    Play();
    // The log text reads as steps, time covered and ticks per step, and a tick stands for half a
    // second throughout. 29 minutes are 1740 s in 348 steps of 5 s, 2 hours are 240 steps of 30 s,
    // and 20 days are 28800 steps of 60 s. 100 days are cut to 40, in steps of 120 s, and the
    // dialog names the cut time too. Below 30 minutes there is no dialog, hence the empty texts.
    // Zero hours are left out of the sentence, zero minutes and seconds are not.
    for (const auto& [away, replay, dialog] : std::vector<Case>{
             {0s, "1 = 0.00:00:00 with 10"},
             {29min, "348 = 0.00:29:00 with 10"},
             {30min, "360 = 0.00:30:00 with 10", "30 min, 0 s."},
             {2h, "240 = 0.02:00:00 with 60", "2 h, 0 min, 0 s."},
             {days(5), "14400 = 5.00:00:00 with 60", "5 d, 0 min, 0 s."},
             {days(20), "28800 = 20.00:00:00 with 120", "20 d, 0 min, 0 s."},
             {days(100), "28800 = 40.00:00:00 with 240", "40 d, 0 min, 0 s."},
         }) {
        Suspend(away);
        EXPECT_TRUE(log.Contains("Slow calculate ticks: " + replay)) << replay;
        // The replay uses more ticks per update while it runs and has to put the setting back, or
        // play on the map would go on in coarse steps.
        EXPECT_EQ(Settings::Instance().TICKS_PER_UPDATE, 1);
        ASSERT_EQ(currentState(), dialog.empty() ? "MapState" : "ResumeGameState");
        if (!dialog.empty()) {
            EXPECT_EQ(TextOf("time"), "You were away for " + dialog);
            Tap("ok");
        }
    }
}

TEST_F(TimeAwayTest, AUnitThatEndsOnAPointEndsTheSentenceOnIt) {
    platform.preferences.SetString("lang", "de");
    Play();
    Suspend(2h);
    ASSERT_EQ(currentState(), "ResumeGameState");
    // "Sek." already ends on a point, so the sentence adds none of its own.
    EXPECT_EQ(TextOf("time"), "Deine Auszeit: 2 Std., 0 Min., 0 Sek.");
}

TEST_F(TimeAwayTest, AClockThatWasSetBackEarnsNothing) {
    Play(Earning());
    const EngNotation before = logic().GetPlayerScience();
    Suspend(-10h);
    EXPECT_EQ(currentState(), "MapState");
    // Ten hours would bring far more than this. The bound is not zero because ordinary ticks may
    // still pay a little.
    EXPECT_LT((logic().GetPlayerScience() - before).ToDouble(), 10);
}

TEST_F(TimeAwayTest, ANegativeBalanceIsRepairedInsteadOfReplayed) {
    PlayerSave save = Veteran({-50, 0}, {-7, 0});
    save.economic.lastTick = (platform.clock.utcNow() + -3h).ticks();
    Play(save);
    EXPECT_EQ(currentState(), "MapState");
    // The sign is turned, -50 to 50 and -7 to 7. The amounts are exact, so nothing was added for
    // the three hours since the last tick.
    EXPECT_EQ(savedGame().economic.money.ToInt(), 50);
    EXPECT_EQ(savedGame().economic.science.ToInt(), 7);
}

TEST_F(TimeAwayTest, ABalanceRepairedAtTheEdgeOfWhatAFileHoldsIsWrittenAndReadBack) {
    PlayerSave save = Veteran();
    save.economic.money.m = -1e308; // as a file holds it, not normalised
    save.economic.money.o = 999'999;
    // Unrelated to the balance, so it shows whether the rest of the save survives the repair and
    // the reading back.
    save.economic.premiumLevel = 3;
    save.economic.lastTick = (platform.clock.utcNow() + -3h).ticks();
    Play(save);
    // The number is first cut from -1e308 to -1000 with its exponent kept, and the saved balance
    // then has the sign turned, giving 1000 with the exponent 999999.
    ExpectLoggedFailure("economic.money from -1e+308e999999 to -1000e999999");
    EXPECT_EQ(currentState(), "MapState");
    const PlayerSave written = savedGame();
    EXPECT_TRUE(written.economic.money.Equals({1000, 999'999}));
    EXPECT_EQ(written.economic.premiumLevel, 3);
    // Loads the file just written, which shows that the repaired number can be read again.
    Restart(1min);
    EXPECT_EQ(savedGame().economic.premiumLevel, 3);
    EXPECT_TRUE(savedGame().economic.money.Equals({1000, 999'999}));
}

TEST_F(TimeAwayTest, APremiumPlayerSeesTheBonusInPlaceOfTheAd) {
    PlayerSave save = Earning();
    save.economic.premiumLevel = 2;
    Play(save);
    // An hour is above the half hour from which the dialog appears.
    Suspend(1h);
    EXPECT_THAT(TextOf("premium"), HasSubstr("+150%"));
    EXPECT_FALSE(Sees("double"));
}

} // namespace
} // namespace corvanta
