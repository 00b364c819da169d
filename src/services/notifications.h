// Reminds a player who is away: once when a research becomes affordable, and seven times over the following days.
// Every way of scheduling starts from a clean slate, and nobody is woken between 22:00 and 10:00. Times are local.
#pragma once

#include "base/date_time.h"

#include <optional>
#include <string>

namespace corvanta {

struct ResearchData;

namespace Notifications {

inline constexpr auto ICON_RESEARCH = "notifications_research";
inline constexpr auto ICON_BACK = "notifications_robot";

struct ResearchWait {
    const ResearchData* research;
    int seconds;
};

void init();
void cancelAll();

/// The full set, for a pause: the research, then the call-backs from its time on.
void schedule();

/// The call-backs alone.
void scheduleFromNow();
void scheduleBasicBack(DateTime start, bool cancel);

/// Moves a time into waking hours, keeping its minutes and seconds.
DateTime adjustTime(DateTime time, bool debugLog);

void send(const std::string& textID, DateTime time, const std::string& icon);

/// The shortest wait of one to six hours, else the longest if it is half an hour or more. None outside a session.
std::optional<ResearchWait> getClosestReadyResearchNotification();

} // namespace Notifications
} // namespace corvanta
