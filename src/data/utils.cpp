/*
 * Clamps cells, keeps dates in the preferences as decimal tick counts, and words countdowns. Both
 * date readers go through StoredDateTime, so they agree on what counts as a usable value.
 */
#include "data/utils.h"

#include "base/saturate.h"
#include "platform/preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace corvanta::Utils {
namespace {

// The whole text must be one integer that fits 64 bits. Empty text, a leading space or plus sign,
// trailing characters or an overflow all give nothing, and the caller's fallback or maker takes
// over.
std::optional<DateTime> StoredDateTime(std::string_view key) {
    const std::string text = Preferences::Instance().GetString(key);
    const char* const end = text.data() + text.size();
    std::int64_t ticks = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return DateTime(ticks);
}

} // namespace

Point ClampPos(Point pos, Point min, Point max) {
    return {std::min(max.x, std::max(min.x, pos.x)), std::min(max.y, std::max(min.y, pos.y))};
}

void PrefsSetDateTime(std::string_view key, DateTime value) {
    Preferences::Instance().SetString(key, std::to_string(value.ticks()));
}

DateTime PrefsGetDateTime(std::string_view key, DateTime fallback) { return StoredDateTime(key).value_or(fallback); }

DateTime PrefsGetDateTimeFn(std::string_view key, const std::function<DateTime()>& make) {
    if (const auto stored = StoredDateTime(key))
        return *stored;
    const DateTime made = make();
    // Stored before returning, so later calls find this date and do not run `make` again.
    PrefsSetDateTime(key, made);
    return made;
}

std::string formatLeftTime(TimeSpan time) {
    if (time <= TimeSpan::zero())
        return "00:00";
    // 0.2 seconds floors to 0 and shows 00:01; exactly 90 seconds shows 01:31.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time).count() + 1;
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::string formatLeftTime(float seconds) {
    // Seconds become the clock's own units, period::den to the second, before the other overload
    // words them.
    return formatLeftTime(TimeSpan(Saturate<std::int64_t>(seconds * float{TimeSpan::period::den})));
}

} // namespace corvanta::Utils
