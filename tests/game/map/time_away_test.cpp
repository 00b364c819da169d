#include "data/settings.h"
#include "engine/assets/assets.h"
#include "engine/widgets/image.h"
#include "game/map/map_test.h"
#include "ui/widgets/theme.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

using std::chrono::days;

class TimeAwayTest : public MapTest {
protected:
    /// The robot's look, as the name of the picture of its eyes.
    bool RobotLooks(std::string_view pose) const {
        return Get<Image>("Earnings/robot/eyes/picture").sprite() ==
               Assets::GetSprite(fmt::format("ui/characters/{}#eyes", pose));
    }

    static PlayerSave Earning() {
        PlayerSave save = With(Veteran({100, 0}, {}), "Energy1", {{16, 19}, {17, 19}});
        return With(With(save, "Office1", {{18, 19}}), "Research1", {{19, 19}});
    }
};

TEST_F(TimeAwayTest, ComingBackShowsTheEarningsAndAnAdDoublesThem) {
    Play(Earning());
    logic().addSaveGame();
    const EconomicSave before = savedGame().economic;
    Restart(2h + 5min);
    ASSERT_EQ(currentState(), "ResumeGameState");
    EXPECT_THAT(TextOf("time"), StartsWith("You were away for 2 h, 5 min, "));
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

TEST_F(TimeAwayTest, AnAdNeverDoublesALoss) {
    Play(Veteran({100, 0}, {100, 0}));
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
    EXPECT_EQ(TextOf("time"), "Deine Auszeit: 2 Std., 0 Min., 0 Sek.");
}

TEST_F(TimeAwayTest, AClockThatWasSetBackEarnsNothing) {
    Play(Earning());
    const EngNotation before = logic().GetPlayerScience();
    Suspend(-10h);
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_LT((logic().GetPlayerScience() - before).ToDouble(), 10);
}

TEST_F(TimeAwayTest, ANegativeBalanceIsRepairedInsteadOfReplayed) {
    PlayerSave save = Veteran({-50, 0}, {-7, 0});
    save.economic.lastTick = (platform.clock.utcNow() + -3h).ticks();
    Play(save);
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(savedGame().economic.money.ToInt(), 50);
    EXPECT_EQ(savedGame().economic.science.ToInt(), 7);
}

TEST_F(TimeAwayTest, APremiumPlayerSeesTheBonusInPlaceOfTheAd) {
    PlayerSave save = Earning();
    save.economic.premiumLevel = 2;
    Play(save);
    Suspend(1h);
    EXPECT_THAT(TextOf("premium"), HasSubstr("+150%"));
    EXPECT_FALSE(Sees("double"));
}

} // namespace
} // namespace corvanta
