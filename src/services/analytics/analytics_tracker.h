// Counts the player's sessions, minutes of play and rewarded ads across runs, and sends the timer and milestone events.
// A session ends with fifteen minutes away. The counts live in one preference, written at most once a frame.
#pragma once

#include "engine/time/task.h"
#include "services/ads/ads.h"

namespace corvanta {

class JsonFields;

/// Times are milliseconds since 1970, UTC.
struct AnalyticsState {
    int session = 1;
    int resets = 0;
    std::int64_t timeFirstStart = 0;
    std::int64_t timeLast24TimerEvent = 0;
    std::int64_t timeLastActivity = 0;
    int totalMinutes = 0;
    int rewardsViewed = 0;

    void Fields(JsonFields& fields);
};

class AnalyticsTracker final : public Service<AnalyticsTracker>, public IAdsRewardedListener, Owner {
public:
    static constexpr std::int64_t MINUTE = 60'000;
    static constexpr std::int64_t DAY = 86'400'000;

    AnalyticsTracker();

    const AnalyticsState& state() const { return state_; }

    void eventLevelUp(int level);
    void eventReset();

    /// Starts the counts afresh, as on a first start.
    void devResetState();

    void OnRewardedAdsDidFinish(const std::string& id, ShowAdsResult result) override;
    void OnRewardedAdsDidReward(const std::string&) override {}
    void OnRewardedAdsReady(const std::string&) override {}

private:
    static std::int64_t getTime();
    static AnalyticsState LoadOrCreateState();

    void init();
    void nextSession();
    void save();
    void OnApplicationPause(bool paused);
    void CountMinute();
    Routine RunEachFrame();

    AnalyticsState state_;
    double timerSingleMinute_ = 0;
    bool dirty_ = false;
    bool paused_ = false;
};

} // namespace corvanta
