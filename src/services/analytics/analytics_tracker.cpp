/*
 * Keeps the play counts in state_ and turns some of them into analytics events. Construction loads
 * or creates the state, settles whether a new session has begun and saves; from then on a routine
 * counts down the minute frame by frame, while pause, reset and ad callbacks change the state
 * between frames. Changes that should be stored soon set dirty_, which the routine turns into one
 * save, but a pause saves at once. Saving also stamps timeLastActivity, from which the next
 * session gap is measured.
 */
#include "services/analytics/analytics_tracker.h"

#include "base/json.h"
#include "base/log.h"
#include "data/settings.h"
#include "engine/time/routines.h"
#include "engine/time/time.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/analytics/analytics.h"
#include "services/global.h"

#include <algorithm>
#include <limits>

namespace corvanta {
namespace {

using std::to_string;

constexpr auto PREFERENCE = Settings::PLAYER_PREFS_ANALYTICS;
constexpr double MINUTE_SECONDS = 60;
constexpr int SESSION_GAP_MINUTES = 15;
constexpr int MINUTES_REPORTED = 60;

} // namespace

void AnalyticsState::Fields(JsonFields& fields) {
    fields("session", session)("resets", resets)("timeFirstStart", timeFirstStart);
    fields("timeLast24TimerEvent", timeLast24TimerEvent)("timeLastActivity", timeLastActivity);
    fields("totalMinutes", totalMinutes)("rewardsViewed", rewardsViewed);

    // No player gets near these limits, and within them no count or difference can overflow.
    constexpr std::int64_t LIMIT = std::numeric_limits<std::int64_t>::max() / 2;
    fields.Require(timeFirstStart > -LIMIT && timeFirstStart < LIMIT, "timeFirstStart", "out of range");
    // One check covers four counters, so a failure is reported under "session" whichever of them
    // is too large. A billion is less than half the int maximum of 2,147,483,647, which leaves the
    // increments room.
    fields.Require(std::max({session, resets, totalMinutes, rewardsViewed}) < 1'000'000'000, "session", "out of range");
}

AnalyticsTracker::AnalyticsTracker() {
    init();
    Ads::AddListener(*this);
    Global::Instance().ApplicationPaused.Subscribe(*this, [this](bool paused) { OnApplicationPause(paused); });
    Routines::Start(*this, RunEachFrame());
}

std::int64_t AnalyticsTracker::getTime() {
    return std::chrono::floor<std::chrono::milliseconds>(Clock::Instance().utcNow().unixTime()).count();
}

void AnalyticsTracker::init() {
    Log::Info("AnalyticsTracker init");
    state_ = LoadOrCreateState();
    timerSingleMinute_ = MINUTE_SECONDS;
    // Must come before save(), which sets timeLastActivity to now and would hide the gap since the
    // last run. A new state has that time at now already, so its session stays 1.
    nextSession();
    save();
}

AnalyticsState AnalyticsTracker::LoadOrCreateState() {
    if (Preferences::Instance().HasKey(PREFERENCE)) {
        const std::string text = Preferences::Instance().GetString(PREFERENCE);
        Log::Info("loaded AnalyticsState:\n{}", text);
        try {
            return FromJson<AnalyticsState>(text, PREFERENCE);
        } catch (const JsonError&) {
            // Falls through to a new state, which init() then saves over the unreadable text.
            Log::Error("can't deserialize analytics state");
        }
    }
    Log::Info("Creating new AnalyticsState");
    const std::int64_t now = getTime();
    return {.timeFirstStart = now, .timeLast24TimerEvent = now, .timeLastActivity = now};
}

void AnalyticsTracker::nextSession() {
    const std::int64_t now = getTime();
    // A gap of exactly 15 minutes (900,000 ms) starts a session: with now at 1,000,000, a last
    // activity at 100,000 does so and one at 100,001 does not.
    if (state_.timeLastActivity > now - SESSION_GAP_MINUTES * MINUTE)
        return;
    dirty_ = true;
    ++state_.session;

    // Tested only when a session starts, and from minute 61 on, where CountMinute() has stopped
    // sending. The day count is a whole-number division, so 36 hours after the first start give 1.
    if (state_.totalMinutes > MINUTES_REPORTED && state_.timeLast24TimerEvent < now - DAY) {
        Analytics::Custom("timer", "24h_time", to_string(state_.totalMinutes), "24h_count",
                          to_string((now - state_.timeFirstStart) / DAY), "24h_sessions", to_string(state_.session));
        state_.timeLast24TimerEvent = now;
    }
}

void AnalyticsTracker::save() {
    state_.timeLastActivity = getTime();
    Preferences::Instance().SetString(PREFERENCE, ToJson(state_));
    dirty_ = false;
}

Routine AnalyticsTracker::RunEachFrame() {
    for (;;) {
        co_await NextFrame();
        if (paused_)
            continue;
        timerSingleMinute_ -= Time::deltaTime();
        if (timerSingleMinute_ < 0)
            Guarded([this] { CountMinute(); });
        if (dirty_)
            save();
    }
}

void AnalyticsTracker::CountMinute() {
    timerSingleMinute_ = MINUTE_SECONDS;
    // Minutes 1 to 60 are sent one by one. Later ones are still counted but leave dirty_ alone, so
    // they reach the preference with whichever save comes next.
    if (++state_.totalMinutes > MINUTES_REPORTED)
        return;
    dirty_ = true;
    Analytics::Custom("timer", "time", to_string(state_.totalMinutes), "session_n", to_string(state_.session));
}

void AnalyticsTracker::OnApplicationPause(bool paused) {
    paused_ = paused;
    if (paused)
        save();
    else
        nextSession();
}

void AnalyticsTracker::eventLevelUp(int level) { Analytics::Custom("progress", "level", to_string(level)); }

void AnalyticsTracker::eventReset() {
    ++state_.resets;
    dirty_ = true;
    Analytics::Custom("resets");
}

void AnalyticsTracker::devResetState() {
    Preferences::Instance().DeleteKey(PREFERENCE);
    init();
}

void AnalyticsTracker::OnRewardedAdsDidFinish(const std::string&, ShowAdsResult) {
    const int count = ++state_.rewardsViewed;
    dirty_ = true;
    // Tests for equality, so a milestone goes out once, when the count lands on it, and not again
    // at 11 or 21.
    if (count == 10 || count == 20 || count == 40 || count == 60)
        Analytics::Custom(fmt::format("rewarded_{}", count));

    const bool isFirstDay = state_.timeFirstStart > getTime() - DAY;
    if (isFirstDay && (count == 10 || count == 20))
        Analytics::Custom(fmt::format("rv{}_d0", count));
}

} // namespace corvanta
