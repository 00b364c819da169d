/*
 * Plans local notifications from the state of the game at the moment of the call. ResearchWaits
 * turns missing science into seconds, getClosestReadyResearchNotification picks one of these
 * waits, adjustTime moves the time out of the night, and send translates the text and hands it to
 * the NotificationCenter. The call-backs are chained from the research time if there is one,
 * otherwise from now. init registers the channel that send names, so it belongs before any
 * scheduling.
 */
#include "services/notifications.h"

#include "base/log.h"
#include "base/random.h"
#include "platform/clock.h"
#include "platform/notification_center.h"
#include "services/localization/localization.h"
#include "simulation/game_keeper.h"
#include "simulation/map_logic.h"

#include <algorithm>

namespace corvanta::Notifications {
namespace {

using std::chrono::hours;

constexpr auto CHANNEL_ID = "crv_common";
constexpr int FIRST_WAKING_HOUR = 10;
constexpr int LAST_WAKING_HOUR = 21;
constexpr int HOUR_SECONDS = 3600;

constexpr int CALL_BACKS = 7;
constexpr int CALL_BACK_VARIANTS = 3;
constexpr int MIN_CALL_BACK_HOURS = 16;
constexpr int MAX_CALL_BACK_HOURS = 27;

/// Shortest first. Every research is measured against science, whatever it is paid in.
std::vector<ResearchWait> ResearchWaits(const MapLogic& logic, EngNotation production) {
    std::vector<ResearchWait> waits;
    logic.iterateAvailableResearches([&](const ResearchData& research, bool isAvailable) {
        // With a cost of 9000, 1800 science in hand and a production of 2, the wait is (9000 -
        // 1800) / 2 = 3600 seconds. Research that is already affordable has no wait and is left
        // out.
        const EngNotation missing = research.cost - logic.GetPlayerScience();
        if (isAvailable && missing > 0.0)
            waits.push_back({&research, (missing / production).ToInt()});
    });
    std::ranges::stable_sort(waits, {}, &ResearchWait::seconds);
    return waits;
}

} // namespace

void init() {
    Log::Info("Notifications init");
    NotificationCenter::Instance().RegisterChannel({CHANNEL_ID, "Corvanta", "Corvanta notifications"});
}

void cancelAll() {
    Log::Info("cancel local notifications");
    NotificationCenter::Instance().CancelAll();
}

void schedule() {
    Log::Info("scheduling local notifications");
    cancelAll();
    DateTime start = Clock::Instance().localNow();
    if (const auto pick = getClosestReadyResearchNotification()) {
        Log::Info("notif research {}", pick->research->Id());
        start = adjustTime(start + std::chrono::seconds(pick->seconds), true);
        send("Research", start, ICON_RESEARCH);
    }
    // Passes false, because a second cancelAll would also drop the research notification sent just
    // above.
    scheduleBasicBack(start, false);
}

void scheduleFromNow() { scheduleBasicBack(Clock::Instance().localNow(), true); }

void scheduleBasicBack(DateTime start, bool cancel) {
    if (cancel)
        cancelAll();
    DateTime time = start;
    for (int i = 0; i < CALL_BACKS; ++i) {
        // The sum runs on from the unadjusted time, so shifts out of the night do not add up. From
        // 12:00, 16 hours give 04:00, sent for 10:00; 20 more count from 04:00 and give midnight,
        // sent for 10:00 the next day.
        time = time + hours(Random::Range(MIN_CALL_BACK_HOURS, MAX_CALL_BACK_HOURS + 1));
        send(fmt::format("Back{}", Random::Range(1, CALL_BACK_VARIANTS + 1)), adjustTime(time, false), ICON_BACK);
    }
}

DateTime adjustTime(DateTime time, bool debugLog) {
    DateTime adjusted = time;
    // 03:20 becomes 10:20 the same day. From 22:00 on, twelve hours lead to the next morning, so
    // 23:40 becomes 11:40, while 21:59 stays.
    if (time.hour() < FIRST_WAKING_HOUR)
        adjusted = time + hours(FIRST_WAKING_HOUR - time.hour());
    else if (time.hour() > LAST_WAKING_HOUR)
        adjusted = time + hours(12);
    if (debugLog)
        Log::Info("adjusted notification time from:{} to:{}", time.ToString(), adjusted.ToString());
    return adjusted;
}

void send(const std::string& textID, DateTime time, const std::string& icon) {
    NotificationCenter::Instance().Schedule({CHANNEL_ID, Localization::Localize("Notification.Title"),
                                             Localization::Localize("Notification." + textID), time, icon});
}

std::optional<ResearchWait> getClosestReadyResearchNotification() {
    const MapLogic* logic = GameKeeper::Instance().Logic();
    const EngNotation production = logic ? logic->GetPlayerScienceStats().production : EngNotation::zero;
    // No logic counts as no production, so this also guards the dereference and the division that
    // follow.
    if (production.isZero())
        return std::nullopt;

    const std::vector<ResearchWait> waits = ResearchWaits(*logic, production);
    Log::Info("all researches notification seconds:");
    for (const ResearchWait& wait : waits)
        Log::Info("{} - {} minutes", wait.research->Id(), wait.seconds / 60);

    for (const ResearchWait& wait : waits)
        if (wait.seconds >= HOUR_SECONDS && wait.seconds < 6 * HOUR_SECONDS)
            return wait;
    // Waits of 20 minutes, 50 minutes and 8 hours have none in the window above, so the 8 hours
    // are taken: the list is sorted, and its last is the longest.
    if (!waits.empty() && waits.back().seconds >= HOUR_SECONDS / 2)
        return waits.back();
    return std::nullopt;
}

} // namespace corvanta::Notifications
