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

/// Runs within one frame, and calls `afterReplay` once the last tick has run. An exception from either is logged and
/// cuts the replay short. Nothing is replayed when the clock was set back, or when a negative balance needed repair.
std::optional<OfflineEarnings> CatchUp(MapLogic& logic, TimeSpan spentTime, const std::function<void()>& afterReplay);

} // namespace corvanta
