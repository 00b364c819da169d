/*
 * Notifications are planned when the player leaves: one for a research that will become
 * affordable, and seven that call the player back over the following days. Times are moved into
 * waking hours, and the fake platform's list shows what was scheduled. Waits are set up through
 * research costs at an income of one science a second, which makes a cost equal to its wait in
 * seconds.
 */
#include "services/notifications.h"
#include "services/services_fixture.h"

namespace corvanta {
namespace {

DateTime At(int day, int hour, int minute = 0) { return DateTime::FromCivil(2030, 5, day, hour, minute); }

class NotificationsTest : public ServicesTest {
protected:
    /// Starts a game that makes one science a second, with a research open for each wait and one more that is not.
    void PlayWithWaits(const std::vector<int>& minutes) {
        Restart();
        LoadDesign();
        StaticDatabase& db = *GameKeeper::Instance().db();
        auto& researches = db.assets->researches.researches;
        researches.clear();
        for (const int wait : minutes)
            researches.push_back({.queue = 1, .buildings = {"Office1"}, .cost = {wait * 60.0, 0}});
        // Its two-hour wait would beat some of the expected picks below, for example 50 minutes,
        // so those cases fail if a research that is not open gets considered.
        researches.push_back({.queue = 2, .buildings = {"Office2"}, .cost = {2 * 3600, 0}});
        // Runs after the list has been edited and before the session starts, so that the session
        // sees the new researches.
        db.Init();
        StartSession();
        contexts().economic().ReplaceScienceStats(EngNotation::one);
    }

    // Refers to the platform's own list, so it shows the current state after each schedule call.
    const std::vector<Notification>& scheduled = platform.notifications.scheduled;
};

TEST(WakingHours, RunFromTenToTwentyOne) {
    // Before ten the hour becomes 10 and the minutes stay, so 9:59 turns into 10:59. From 22:00
    // the time moves on by twelve hours, so 23:40 turns into 11:40 the next day.
    const std::pair<DateTime, DateTime> cases[]{{At(1, 0, 30), At(1, 10, 30)},  {At(1, 9, 59), At(1, 10, 59)},
                                                {At(1, 10), At(1, 10)},         {At(1, 21, 59), At(1, 21, 59)},
                                                {At(1, 22, 15), At(2, 10, 15)}, {At(1, 23, 40), At(2, 11, 40)}};
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(Notifications::adjustTime(time, false).ToString(), expected.ToString());
}

TEST_F(NotificationsTest, PicksTheResearchWorthWaitingFor) {
    constexpr int NONE = -1;
    // A wait of six hours or more goes before a shorter one, and waits under 30 minutes are not
    // worth a message. Where two waits fall on the same side of six hours, the later in the list
    // is expected: 60 after 359, and 400 after 360.
    const std::pair<std::vector<int>, int> cases[]{{{600, 20}, 600}, {{40, 50}, 50},    {{359, 60}, 60},
                                                   {{360, 30}, 360}, {{360, 400}, 400}, {{0, 29}, NONE}};
    for (const auto& [waits, expected] : cases) {
        PlayWithWaits(waits);
        const auto pick = Notifications::getClosestReadyResearchNotification();
        EXPECT_EQ(pick ? pick->seconds / 60 : NONE, expected);
    }
}

TEST_F(NotificationsTest, APauseAnnouncesTheResearchAndCallsBackFromThere) {
    platform.clock.zoneOffset = 8h; // 20:00
    PlayWithWaits({120});
    Global::Instance().language = Language::en;
    Notifications::scheduleFromNow();
    // Scheduling again replaces the earlier plan, otherwise there would be more than eight
    // entries.
    Notifications::schedule();

    ASSERT_EQ(scheduled.size(), 8u);
    // 20:00 plus 120 minutes is 22:00, which is outside waking hours and moves to 10:00 the next
    // day.
    EXPECT_EQ(scheduled[0].fireTime, At(15, 10));
    EXPECT_EQ(scheduled[0].text, Localization::Localize("Notification.Research"));
    EXPECT_EQ(scheduled[0].largeIcon, "notifications_research");
    // The first call back is counted from the research message and not from the moment of leaving.
    EXPECT_GE(scheduled[1].fireTime, At(15, 10) + 16h);

    // Without income the research can't be reached, so only the seven call backs remain.
    contexts().economic().ReplaceScienceStats(EngNotation::zero);
    Notifications::schedule();
    EXPECT_EQ(scheduled.size(), 7u);
}

TEST_F(NotificationsTest, CallBacksComeAboutDailyInWakingHours) {
    LoadDesign();
    Notifications::init();
    std::set<std::string> texts;
    // The times and texts vary between plans, so the bounds are checked over many rounds.
    for (int round = 0; round < 30; ++round) {
        Notifications::schedule();
        ASSERT_EQ(scheduled.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            const TimeSpan wait = scheduled[i].fireTime - platform.clock.localNow();
            // Each step adds 16 to 27 hours, and moving out of the night adds at most 12 more. The
            // first call back thus lies 16 to 39 hours ahead and the seventh 112 to 201.
            EXPECT_TRUE(wait >= (i + 1) * 16h && wait <= (i + 1) * 27h + 12h);
            EXPECT_THAT(scheduled[i].fireTime.hour(), AllOf(Ge(10), Le(21)));
            EXPECT_EQ(scheduled[i].channelId, platform.notifications.channels.at(0).id);
            texts.insert(scheduled[i].text);
        }
    }
    // Over 210 messages all three texts should turn up, and a leading dollar sign would mean a
    // missing translation.
    EXPECT_THAT(texts, AllOf(SizeIs(3), Each(Not(StartsWith("$")))));
}

} // namespace
} // namespace corvanta
