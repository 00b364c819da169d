/*
 * Replays an absence through the simulation's own ticks and reports the change in both balances.
 * CatchUp first deals with negative balances and negative spans, then caps the time and lets
 * Replay choose a step size and run the loop. The step size lives in the global Settings, so
 * Replay sets it just before the loop and puts it back right after.
 */
#include "map/resume/offline_catch_up.h"

#include "base/guarded.h"
#include "base/log.h"
#include "data/settings.h"
#include "services/diagnostics/log_reporter.h"
#include "simulation/map_logic.h"

namespace corvanta {
namespace {

// The comparisons are strict: exactly 20 days still gets 120, exactly 5 days gets 60, and so does
// exactly 2 hours.
int TicksPerUpdateFor(TimeSpan absence) {
    if (absence > std::chrono::days(20))
        return 240;
    if (absence > std::chrono::days(5))
        return 120;
    return absence < std::chrono::hours(2) ? 10 : 60;
}

void SetTicksPerUpdate(int ticks) {
    // The two settings move in opposite directions: at 60 ticks per update, the rate is a sixtieth
    // of the default.
    Settings::Instance().TICKS_PER_SECOND = Settings::TICKS_PER_SECOND_DEFAULT / static_cast<float>(ticks);
    Settings::Instance().TICKS_PER_UPDATE = ticks;
}

/// "2.03:04:05"
std::string ToString(TimeSpan span) {
    // hh_mm_ss holds the absolute value, so the sign is written separately. Its hours run past 24
    // and are split here: 51 hours become "2.03".
    const std::chrono::hh_mm_ss time(span);
    return fmt::format("{}{}.{:02}:{:02}:{:02}", time.is_negative() ? "-" : "", time.hours().count() / 24,
                       time.hours().count() % 24, time.minutes().count(), time.seconds().count());
}

void LogBalance(std::string_view moment, const MapLogic& logic) {
    Log::Info("{}, money: {}, science: {}", moment, logic.GetPlayerMoney().ToString(),
              logic.GetPlayerScience().ToString());
}

bool RepairNegativeBalance(MapLogic& logic) {
    const EngNotation money = logic.GetPlayerMoney();
    const EngNotation science = logic.GetPlayerScience();
    if (money >= 0 && science >= 0)
        return false;

    Log::Info("science: {}, money: {}", science.ToString(), money.ToString());
    if (science < 0)
        logic.getEconomicContext().ReplaceScience(-science);
    if (money < 0)
        logic.getEconomicContext().ReplaceMoney(-money, logic.GetPlayerMaxMoney());
    logic.addSaveGame();
    LogReporter::sendError("negative on resume");
    return true;
}

void Replay(MapLogic& logic, TimeSpan absence) {
    const int ticksPerUpdate = TicksPerUpdateFor(absence);
    // The integer division drops a remainder, and the minimum of one covers short spans: 5 ticks
    // at a step of 10 would give 0 updates.
    const int updates =
        std::max(1, Settings::SecondsToTicks(static_cast<float>(TotalSeconds(absence))) / ticksPerUpdate);
    LogBalance("before", logic);
    const auto start = std::chrono::steady_clock::now();

    SetTicksPerUpdate(ticksPerUpdate);
    Guarded([&] {
        for (int i = 0; i < updates; ++i)
            logic.ForcedTick();
    });
    // Reached even if a tick threw, since Guarded encloses the whole loop. Otherwise the session
    // would go on with the coarse step.
    SetTicksPerUpdate(1);

    LogBalance("after", logic);
    if (logic.GetPlayerMoney() < 0)
        Log::Error("negative money");
    if (logic.GetPlayerScience() < 0)
        Log::Error("negative science");
    Log::Info("Slow calculate ticks: {} = {} with {} step time: {}ms", updates, ToString(absence), ticksPerUpdate,
              (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

/// Runs a callback when it goes out of scope, however that happens.
class Finally {
public:
    explicit Finally(std::function<void()> callback) : callback_(std::move(callback)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    // An exception that left a destructor would end the program, so the callback runs guarded.
    ~Finally() { Guarded(callback_); }

private:
    std::function<void()> callback_;
};

} // namespace

// Locals are destroyed in reverse order, after the result has been built: the clock starts first,
// then afterReplay runs. Neither can alter the earnings returned.
std::optional<OfflineEarnings> CatchUp(MapLogic& logic, TimeSpan spentTime, const std::function<void()>& afterReplay) {
    // Whoever sat out the ticks below is brought up to date also when they credit nothing, or fail.
    const Finally bringUpToDate(afterReplay);
    // All the time up to now is paid here, or forfeit, so the session's ticks count only from now on.
    const Finally startClock([&logic] { logic.StartClock(); });

    Log::Info("Resume game {} {}", static_cast<float>(TotalSeconds(spentTime)), ToString(spentTime));
    if (RepairNegativeBalance(logic))
        return std::nullopt;
    if (spentTime < TimeSpan::zero()) {
        logic.ForcedTick();
        return std::nullopt;
    }

    // An absence of 50 days is cut to 40 and so replayed at 240 ticks per update.
    const TimeSpan absence = std::min(spentTime, LONGEST_ABSENCE);
    const EngNotation money = logic.GetPlayerMoney();
    const EngNotation science = logic.GetPlayerScience();
    Replay(logic, absence);
    return OfflineEarnings{absence, logic.GetPlayerMoney() - money, logic.GetPlayerScience() - science};
}

} // namespace corvanta
