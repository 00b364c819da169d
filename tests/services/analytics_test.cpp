/*
 * Events sent through the static Analytics functions reach three fake back-ends on the platform,
 * and the tests compare the text that each of them recorded. The later tests go up a level, to the
 * listener that turns game entities into events, the tracker that counts sessions, minutes and
 * rewarded ads, and the split test that draws a price group. The tracker keeps its state as JSON
 * in the preferences, so a restart in a test carries it over. Time moves only as the tests direct,
 * through frames and a fake clock. Lists of events are emptied when taken, so the order of the
 * checks matters.
 */
#include "services/analytics/analytics_listener.h"
#include "services/services_fixture.h"

namespace corvanta {
namespace {

using A = Analytics;
using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EachBackEndWordsEachEventInItsOwnWay) {
    constexpr auto NETWORK = AdvertisingNetwork::Mediation;
    // A marker for the social column, meaning that the expected text is the one of the engine
    // column. It keeps rows short where two back-ends agree.
    constexpr auto SAME = "the same";
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing. NETWORK can
        // still be named inside them since it is a constexpr constant.
        void (*send)();
        // A row may leave out its last strings, which are then empty, and an empty string expects
        // no event at that back-end. Transaction gives only the engine text, so neither social nor
        // attribution may hear of it, while LevelUp leaves out just attribution.
        std::string engine, social, attribution;
    } cases[]{
        {[] { A::Research("R"); }, "research id='R'", SAME},
        {[] { A::Upgrade("U", 3); }, "upgrade id='U' level=3", SAME},
        {[] { A::EngineerSent(2); }, "engineer_sent station_id=2", SAME},
        {[] { A::Ascension(4); }, "ascension level=4", SAME},
        {[] { A::StationBought(1, true); }, "station_bought id=1 isPaid=true", SAME},
        {[] { A::TutorialStart("T"); }, "standard:tutorial_start tutorial_id='T'",
         "mobile_tutorial_start content_id='T'"},
        {[] { A::TutorialComplete("T"); }, "standard:tutorial_complete tutorial_id='T'",
         "tutorial_completion content_id='T' success=1"},
        {[] { A::TutorialSkip("T"); }, "standard:tutorial_skip tutorial_id='T'",
         "tutorial_completion content_id='T' success=0"},
        {[] { A::TutorialStep(2, "T"); }, "standard:tutorial_step step_index=2 tutorial_id='T'",
         "mobile_tutorial_step content_id='T' step_index=2"},
        {[] { A::FirstInteraction("Map"); }, "standard:first_interaction action_id='Map'",
         "completed_registration registration_method='Map'"},
        {[] { A::StoreOpened(A::StoreId::Bank); }, "standard:store_opened type='premium' store='Bank' window=''",
         "store_opened store='Bank' window=''"},
        {[] { A::StoreItemClick(A::StoreId::Menu, "skin", 2.5, "EUR"); },
         "standard:store_item_click type='soft' item_id='skin' amount=2.5 currency='EUR'",
         "initiated_checkout content_type='Menu' content_id='skin' item_count=1 payment_info_available=1 "
         "currency='EUR' sum=2.5"},
        {[] { A::Transaction("p", "sku", 2.5, "EUR", "t", "receipt"); },
         "standard:transaction product_id='p' amount=2.5 currency='EUR'"},
        {[] { A::AdStart(true, NETWORK, "P"); }, "standard:ad_start rewarded=true network='Mediation' placement_id='P'",
         "ad_start rewarded=1 network='Mediation' placement_id='P'"},
        {[] { A::AdComplete(true, NETWORK, "P"); },
         "standard:ad_complete rewarded=true network='Mediation' placement_id='P'",
         "ad_complete rewarded=1 network='Mediation' placement_id='P'"},
        {[] { A::AdSkip(false, NETWORK, "P"); }, "standard:ad_skip rewarded=false network='Mediation' placement_id='P'",
         "ad_skip rewarded=0 network='Mediation' placement_id='P'"},
        {[] { A::LevelUp(7); }, "standard:level_up level=7", "level_achieved level=7"},
        {[] { A::Custom("plain"); }, "plain", SAME, "plain"},
        {[] { A::Custom("halves", "a", {}, "b", "2", {}, "3"); }, "halves b='2'", SAME, "halves b='2'"},
    };
    // Exchanging the list for an empty one makes each row see only its own events. The separator
    // would expose a second event, because "a|a" doesn't equal "a".
    const auto take = [](auto& service) { return fmt::to_string(fmt::join(std::exchange(service.events, {}), "|")); };
    for (const auto& each : cases) {
        each.send();
        EXPECT_EQ(take(platform.engineAnalytics), each.engine);
        EXPECT_EQ(take(platform.social), each.social == SAME ? each.engine : each.social);
        // The engine text is printed on failure to tell which row of the table failed.
        EXPECT_EQ(take(platform.attribution), each.attribution) << each.engine;
    }
    // The log keeps what the back-ends drop. In the "halves" row, "a" has no value and "3" has no
    // key, so only b='2' is sent, yet the log line shows all three pairs, the missing halves left
    // blank.
    EXPECT_TRUE(log.Contains("Analytics. Event: halves a- b-2 -3"));

    // A second Init adds back-ends beside the first ones instead of replacing them, so one event
    // now arrives twice.
    Analytics::Init(Analytics::MakeBackEnds());
    Analytics::Custom("twice");
    EXPECT_EQ(take(platform.attribution), "twice|twice");
}

TEST_F(AnalyticsTest, EventsSentBeforeTheBackEndsWaitForThemAndReachThemOnce) {
    const Analytics coldStart; // Hides the fixture's facade, whose back-ends are already there.
    // The id is a temporary that is gone after this statement. The waiting event therefore has to
    // own its text, or "Office1" could not come out intact after Init.
    A::Research(std::string("Office") + "1");
    A::Custom("early", "step", std::string("one"));
    A::LevelUp(2);
    EXPECT_THAT(platform.engineAnalytics.events, IsEmpty());

    // The first Init hands over the waiting events in the order in which they were sent.
    Analytics::Init(Analytics::MakeBackEnds());
    EXPECT_THAT(platform.engineAnalytics.events,
                ElementsAre("research id='Office1'", "early step='one'", "standard:level_up level=2"));
    // Waiting doesn't change the routing: research and level events have no attribution wording,
    // so only the custom event gets there.
    EXPECT_THAT(platform.attribution.events, ElementsAre("early step='one'"));

    // Back-ends added later don't get the old events again. "early" stays single, while "later" is
    // sent to both sets and appears twice.
    Analytics::Init(Analytics::MakeBackEnds());
    A::Custom("later");
    EXPECT_THAT(platform.attribution.events, ElementsAre("early step='one'", "later", "later"));
}

TEST_F(AnalyticsTest, TheListenerReportsWhatHappensAfterItStarts) {
    StartSession();
    GameContext& game = contexts().game();
    AnalyticsListener listener;
    listener.Init(contexts(), logic());
    const GameEntity obstacle = game.CreateEntity();
    // The 3 given here is what comes back as station_id=3 in the engineer event.
    obstacle.AddPosition({0, 0}, 3);

    game.CreateEntity().AddResearch("Office1");
    game.CreateEntity().AddUpgrade("Energy1.Production", 2);
    game.CreateEntity().AddStation(1, true);
    // The two events differ only in their flag, and just one engineer_sent report is expected from
    // the pair.
    game.CreateEntity().AddEngineerSentEvent(obstacle, true);
    game.CreateEntity().AddEngineerSentEvent(obstacle, false);
    logic().TickInternal();
    // The level has to be read before the ascension changes, because the next tick reports another
    // one, 200. Reading it at the end would give the wrong expectation for the first report.
    const std::string progress = fmt::format("progress level='{}'", logic().GetResearchLevel());
    game.ReplaceAscension(2);
    logic().TickInternal();
    // What follows must leave no trace: neither ascension 3 nor station 2 is in the expected list.
    listener.Deinit();
    game.ReplaceAscension(3);
    game.CreateEntity().AddStation(2, true);
    logic().TickInternal();

    // Several kinds of entity are handled within one tick, so the check leaves their order open.
    // It still demands exactly these seven events.
    EXPECT_THAT(platform.engineAnalytics.events,
                UnorderedElementsAre("research id='Office1'", progress, "upgrade id='Energy1.Production' level=2",
                                     "station_bought id=1 isPaid=true", "engineer_sent station_id=3",
                                     "ascension level=2", "progress level='200'"));
}

// Adds absence and a look at the stored state to the services fixture.
class TrackerTest : public ServicesTest {
protected:
    // The clock has to move between the pause and the return, so that the time counts as absence
    // and not as play. The closing frame lets the services act on the return.
    void GoAway(TimeSpan time) {
        Engine::Instance().SetPaused(true);
        platform.clock.Advance(time);
        Engine::Instance().SetPaused(false);
        Frame();
    }

    std::string stored() const { return platform.preferences.GetString("ANALYTICS"); }
};

TEST_F(TrackerTest, CountsASessionAfterFifteenMinutesAwayAndKeepsItsCounts) {
    const std::string fresh = stored();
    EXPECT_EQ(fresh, R"({"session":1,"resets":0,"timeFirstStart":1904990400000,"timeLast24TimerEvent":1904990400000,)"
                     R"("timeLastActivity":1904990400000,"totalMinutes":0,"rewardsViewed":0})");
    // The limit is inclusive: 14 minutes leave the session at 1, while the 15 minutes further down
    // raise it to 2.
    GoAway(14min);
    EXPECT_EQ(AnalyticsTracker::Instance().state().session, 1);
    AnalyticsTracker::Instance().eventReset();
    GoAway(15min);
    EXPECT_THAT(stored(), StartsWith(R"({"session":2,"resets":1,)"));
    EXPECT_THAT(TakeCustomEvents(), ElementsAre("resets"));

    // Time spent with the app closed counts like time in the background, so this restart begins
    // session 3 and the reset count survives it.
    platform.clock.Advance(15min);
    Restart();
    EXPECT_THAT(stored(), StartsWith(R"({"session":3,"resets":1,)"));
    AnalyticsTracker::Instance().devResetState();
    EXPECT_THAT(stored(), StartsWith(R"({"session":1,"resets":0,)"));
}

TEST_F(TrackerTest, AnUnreadableStateIsReplaced) {
    const std::string fresh = stored();
    // The first text is cut-off JSON. The other two parse, but hold the lowest 64-bit number as a
    // time and the highest 32-bit number as a session count, which could not be raised by one. All
    // three must end in a fresh state and one logged failure.
    for (const char* broken : {"{", R"({"timeFirstStart": -9223372036854775808})", R"({"session": 2147483647})"}) {
        log.Clear();
        platform.preferences.SetString("ANALYTICS", broken);
        Restart();
        // The clock hasn't moved since the first start, so even the time stamps must match.
        EXPECT_EQ(stored(), fresh);
        EXPECT_THAT(log.failures(), ElementsAre("can't deserialize analytics state"));
    }
}

TEST_F(TrackerTest, ReportsTheFirstSixtyMinutesAndThenOnceADay) {
    // The 61 frames last 3721 seconds, a little over 62 minutes, yet the daily event below says
    // 61: each frame counts as one minute and the spare second isn't carried over. The 61st minute
    // sends no event of its own.
    for (int minute = 1; minute <= 61; ++minute)
        Frame(61);
    const std::vector<std::string> events = TakeCustomEvents();
    ASSERT_EQ(events.size(), 60u);
    EXPECT_EQ(events.back(), "timer time='60' session_n='1'");

    // The waits add up to 24, 25, 49 and 74 hours. Exactly a day is not yet enough, so the events
    // come at 25 hours (count 1) and at 74 (count 3), as 24 and 49 lie just a day after the
    // previous mark. Each return also opens a session, which gives 3 and 5.
    for (const auto away : {24h, 1h, 24h, 25h})
        GoAway(away);
    EXPECT_THAT(TakeCustomEvents(), ElementsAre("timer 24h_time='61' 24h_count='1' 24h_sessions='3'",
                                                "timer 24h_time='61' 24h_count='3' 24h_sessions='5'"));
}

TEST_F(TrackerTest, TheDailyEventOfAColdStartIsSent) {
    for (int minute = 1; minute <= 61; ++minute)
        Frame(61);
    // A minute away is too short for a new session, so the cold start below is the second one.
    GoAway(1min);
    // Drops the sixty minute events, leaving only the daily one for the final check.
    TakeCustomEvents();

    platform.clock.Advance(25h);
    Restart();
    EXPECT_THAT(TakeCustomEvents(), ElementsAre("timer 24h_time='61' 24h_count='1' 24h_sessions='2'"));
}

TEST_F(TrackerTest, ReportsMilestonesOfRewardedAds) {
    Ads::Init();
    Frame();
    for (int count = 1; count <= 70; ++count) {
        // The day changes before the fifteenth ad. The tenth still falls on day 0 and gets the
        // extra rv10_d0, while the twentieth, fortieth and sixtieth get only their plain event.
        // Counts of 30, 50 and 70 give none.
        if (count == 15)
            platform.clock.Advance(24h);
        platform.ads.EventsOf(AdFormat::Rewarded).Hidden("unit");
    }
    EXPECT_THAT(TakeCustomEvents(), ElementsAre("rewarded_10", "rv10_d0", "rewarded_20", "rewarded_40", "rewarded_60"));
}

using SplitTestTest = ServicesTest;

TEST_F(SplitTestTest, DrawsAtEachLaunchUntilTheMapIsReachedAndThenKeepsTheGroup) {
    int low = 0;
    for (int launch = 0; launch < 200; ++launch) {
        // A new SplitTest stands for one launch. Without postInit the drawn group isn't kept, so
        // the next pass draws afresh.
        const SplitTest run;
        SplitTest::preInit();
        low += SplitTest::isLowPrices();
    }
    // With even odds, 200 draws average 100 with a standard deviation of about 7, so a margin of
    // 25 is some 3.5 deviations and chance will rarely break it.
    EXPECT_NEAR(low, 100, 25);

    // Draws again until the low group comes up, so that the group kept from here on is known.
    while (!SplitTest::isLowPrices())
        SplitTest::preInit();
    SplitTest::postInit();
    // Twenty fresh even draws would all be low about once in a million runs, so passing means that
    // the group was kept.
    for (int launch = 0; launch < 20; ++launch) {
        const SplitTest run;
        SplitTest::preInit();
        SplitTest::postInit();
        EXPECT_TRUE(SplitTest::isLowPrices());
    }
    // postInit has run 21 times by now, but the group is reported once.
    EXPECT_THAT(TakeCustomEvents(), ElementsAre("SplitTest TestName='Prices' Group='B_low' UserSource='install'"));
}

} // namespace
} // namespace corvanta
