// Small aids that several floors share: grids, dates in the preferences, and the text of a countdown.
#pragma once

#include "base/date_time.h"
#include "data/grid.h"

#include <functional>
#include <string>
#include <string_view>

namespace corvanta::Utils {

/// Keeps the cells that both sizes have; new ones hold the default value.
template <class T>
void ResizeArray(Grid<T>& grid, int width, int height) {
    Grid<T> resized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            resized.Set({x, y}, grid.Get({x, y}));
    grid = std::move(resized);
}

/// Where min lies beyond max, max wins.
Point ClampPos(Point pos, Point min, Point max);

void PrefsSetDateTime(std::string_view key, DateTime value);
DateTime PrefsGetDateTime(std::string_view key, DateTime fallback);

/// Without a usable value under the key, stores and returns what `make` gives.
DateTime PrefsGetDateTimeFn(std::string_view key, const std::function<DateTime()>& make);

/// Minutes within the hour and seconds, "01:31". It counts one second more, so that "00:00" means that time is up.
std::string formatLeftTime(TimeSpan time);
std::string formatLeftTime(float seconds);

} // namespace corvanta::Utils
