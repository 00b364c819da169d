/*
 * Pins down small helpers at their edges: rounding, cell borders, whole-number points, countdown
 * text and dates kept in preferences. Results are compared with fixed values, and only the date
 * test carries state from one call to the next.
 */
#include "data/settings.h"
#include "data/utils.h"
#include "support/fake_preferences.h"

#include <gtest/gtest.h>

#include <climits>

namespace corvanta {
namespace {

TEST(Settings, SecondsBecomeTicksWithHalvesToEven) {
    // A tick is half a second, so 0.25 s is 0.5 ticks and goes to 0, while 0.75 s is 1.5 and goes
    // to 2. 1e30 is capped instead of overflowing.
    const std::pair<float, int> cases[] = {{0.25f, 0}, {0.75f, 2},  {1.25f, 2},       {1.3f, 3},
                                           {-1, -2},   {600, 1200}, {1e30f, INT_MAX}, {-0.75f, -2}};
    for (const auto& [seconds, ticks] : cases)
        EXPECT_EQ(Settings::SecondsToTicks(seconds), ticks) << seconds;
}

TEST(Settings, AWorldPositionBelongsToTheNearestCell) {
    EXPECT_EQ(MapUtils::VectorToCoords({0.07f, 0.08f}), Point(0, 0));
    // 0.08 is already cell 1 in x but still cell 0 in y, so the two axes are not converted alike.
    EXPECT_EQ(MapUtils::VectorToCoords({0.08f, 0.09f}), Point(1, 1));
    EXPECT_EQ(MapUtils::VectorToCoords(MapUtils::CoordsToVector({37, 52})), Point(37, 52));
}

TEST(Point, DividesAndMovesInWholeNumbers) {
    EXPECT_EQ(Point(7, -3) / 2, Point(3, -1));
    // A zero divisor gives 0 on that axis instead of trapping.
    EXPECT_EQ(Point(7, -3) / Point(0, 1), Point(0, -3));
    // Both sides overflow an int, which plain C++ arithmetic leaves undefined; here they must
    // agree.
    EXPECT_EQ(Point(INT_MAX, 0) + Point::right, Point(INT_MIN, 0) / -1);
    EXPECT_EQ(Point::MoveTowards({0, 0}, {0, 5}, 2), Point(0, 2));
    // The direction is cut to whole numbers: 3/5 and 4/5 are both 0, so a step of 2 goes nowhere,
    // while a step of 5 covers the distance and arrives.
    EXPECT_EQ(Point::MoveTowards({0, 0}, {3, 4}, 2), Point(0, 0));
    EXPECT_EQ(Point::MoveTowards({0, 0}, {3, 4}, 5), Point(3, 4));
    EXPECT_EQ(Point(3, -1).ToString(), "{3, -1}");
}

TEST(Utils, LeftTimeCountsTheRunningSecond) {
    // A whole second counts as running too, so 90 becomes 91, or 01:31. 3723.5 becomes 1:02:04, of
    // which only minutes and seconds are shown.
    const std::pair<float, const char*> cases[] = {{-5, "00:00"},    {0, "00:00"},  {0.5f, "00:01"},
                                                   {59.5f, "01:00"}, {90, "01:31"}, {3723.5f, "02:04"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Utils::formatLeftTime(seconds), text);
}

TEST(Utils, AnUnusableStoredDateIsReplaced) {
    FakePreferences preferences;
    const DateTime first = DateTime::FromCivil(2031, 4, 9), second = DateTime::FromCivil(2032, 1, 1);
    preferences.SetString("when", "12 o'clock");

    // Must not store its fallback, or the next call would find the second date instead of writing
    // the first.
    EXPECT_EQ(Utils::PrefsGetDateTime("when", second), second);
    EXPECT_EQ(Utils::PrefsGetDateTimeFn("when", [&] { return first; }), first);
    EXPECT_EQ(Utils::PrefsGetDateTimeFn("when", [&] { return second; }), first);
    EXPECT_EQ(preferences.GetString("when"), std::to_string(first.ticks()));
}

} // namespace
} // namespace corvanta
