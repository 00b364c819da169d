// Credits the time that the player was away by running the simulation in coarse ticks, the coarser the longer it was.
#pragma once

#include "base/date_time.h"
#include "data/eng_notation.h"

#include <functional>
#include <optional>

namespace corvanta {

class MapLogic;

/// Longer absences count as this long.
inline constexpr TimeSpan LONGEST_ABSENCE = std::chrono::days(40);

struct OfflineEarnings {
    TimeSpan time; ///< As much of the absence as was replayed.
    EngNotation money;
    EngNotation science;
};

/// Runs within one frame. Nothing is replayed when the clock was set back, or when a negative balance needed repair,
/// though a tick runs all the same. An exception from a tick of the replay is logged and cuts it short. `afterReplay`
/// runs last on every way out, also those that replay nothing and those that throw, and its own exception is logged.
/// A session whose clock has not started yet starts it as this returns, since the span reaches up to now.
std::optional<OfflineEarnings> CatchUp(MapLogic& logic, TimeSpan spentTime, const std::function<void()>& afterReplay);

} // namespace corvanta
