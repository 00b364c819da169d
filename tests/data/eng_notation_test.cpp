/*
 * Checks EngNotation, a mantissa m with a power of ten o. Amounts that are built or calculated are
 * normalised to an exponent that is a multiple of three, while one read from JSON keeps the
 * exponent it was stored with. The tests go from normalising, arithmetic and comparison to text,
 * and then to infinity, NaN and the ends of the range, where results saturate instead of
 * overflowing.
 */
#include "base/json.h"
#include "data/eng_notation.h"
#include "platform/device.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace corvanta {
namespace {

using Amount = EngNotation;

// Compares the parts directly, since the type's own == has a tolerance that could hide a
// difference.
MATCHER_P2(Is, m, o, "") {
    *result_listener << "(" << arg.m << ", " << arg.o << ")";
    return arg.o == o && std::abs(arg.m - m) < 1e-12;
}

TEST(EngNotation, NormalisesToAMultipleOfThreeWithAThousandIncluded) {
    // The mantissa may reach 1000 itself, but 1000.5 becomes 1.0005 x 10^3. Small mantissas borrow
    // from the exponent, 0.5 x 10^3 becoming 500, but a positive exponent is not taken below 0:
    // 1e-9 x 10^6 stays 0.001.
    const struct {
        Amount amount;
        double m;
        int o;
    } cases[] = {{{0, 5}, 0, 0},       {{1500, 0}, 1.5, 3},      {{0.5, 3}, 500, 0},    {{0.5, 0}, 0.5, 0},
                 {{0.5, -3}, 500, -6}, {{1000, 0}, 1000, 0},     {{12, 4}, 120, 3},     {{5, -1}, 0.5, 0},
                 {{-2e7, 3}, -20, 9},  {{1000.5, 0}, 1.0005, 3}, {{1e-9, 6}, 0.001, 0}, {{5e-324, -5}, 0, 0}};
    for (const auto& [amount, m, o] : cases)
        EXPECT_THAT(amount, Is(m, o));
}

TEST(EngNotation, Arithmetic) {
    EXPECT_THAT(Amount(1, 3) + Amount(1, -3), Is(1.000001, 3));
    EXPECT_THAT(Amount(1, 0) + Amount(1, 30), Is(1, 30));
    EXPECT_THAT(Amount(2, 3) - Amount(2, 3), Is(0, 0));
    EXPECT_THAT(Amount(500, 0) - Amount(1.2, 3), Is(-700, 0));
    EXPECT_THAT(Amount(50, 3) * Amount(40, 6), Is(2, 12));
    EXPECT_THAT(Amount(1, 3) / Amount(4, 6), Is(250, -6));
    EXPECT_THAT(3 * Amount(500, 3), Is(1.5, 6));
    EXPECT_THAT(Amount(1, 6) * 0.25, Is(250, 3));
    EXPECT_THAT(-Amount(1, 3) / 8, Is(-125, 0));
}

TEST(EngNotation, OnlyEqualityHasATolerance) {
    const Amount thousand(1000, 0), kilo(1, 3), nearly(1 + 1e-12, 3);
    // Ordering goes by value, while == compares mantissa and exponent, so 1000 and 1 x 10^3 are
    // neither smaller nor equal.
    EXPECT_TRUE(thousand >= kilo && thousand <= kilo && thousand != kilo);
    EXPECT_TRUE(nearly == kilo && nearly > kilo && !nearly.Equals(kilo));
    EXPECT_TRUE(kilo > 999.9 && -kilo < 0.0);
    // On a tie Min returns its second argument and Max its first.
    EXPECT_THAT(Amount::Min(thousand, kilo), Is(1, 3));
    EXPECT_THAT(Amount::Max(thousand, kilo), Is(1000, 0));
    EXPECT_TRUE(Amount(5e-8, 0).isZero());
}

TEST(EngNotation, TextIsCutNotRounded) {
    // 0.29 x 100 is 28.999... in a double and is cut to 28. The letter pairs run from AA at 10^15
    // to AF at 10^30; 10^33 falls back to E33.
    const std::pair<Amount, const char*> cases[] = {
        {{1.5, 3}, "1.50K"},  {{0.05, 0}, "0.05"}, {{1000, 0}, "1000.00"},   {{-2.5, 6}, "-2.50M"},
        {{1, -3}, "1.00E-3"}, {{0.29, 0}, "0.28"}, {{7.25, 33}, "7.25E33"},  {{-0.001, 0}, "-0.00"},
        {{1, 15}, "1.00AA"},  {{1, 30}, "1.00AF"}, {{999.999, 9}, "999.99B"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(amount.ToString(), text);

    // ToString takes its separator from this device without being handed it.
    const Device device({.decimalSeparator = ","});
    EXPECT_EQ(Amount(1.5, 3).ToString(), "1,50K");
}

TEST(EngNotation, InfinityIsReportedAndBecomes123K) {
    LogRecorder log;
    Owner owner;
    std::vector<std::string> anomalies;
    Log::AnomalyReported().Subscribe(owner, [&](const std::string& what) { anomalies.push_back(what); });

    EXPECT_THAT(-Amount::one / Amount::zero, Is(-123, 3));
    EXPECT_THAT(log.failures(), testing::ElementsAre("normalize infinity error -inf 0",
                                                     "can't normalize too much iterations inf  300006"));
    // NaN passes through unreported, so the only anomaly is that of the infinity.
    EXPECT_TRUE(std::isnan((Amount::zero / Amount::zero).m));
    EXPECT_THAT(anomalies, testing::ElementsAre("normalize"));
}

// A file holds exponents up to a million either way, and whatever an amount becomes, it is written and read back.
TEST(EngNotation, EveryResultStaysWithinWhatAFileHolds) {
    // 999,999 is the last multiple of three below a million, so this is the largest amount and
    // greater results stop here. Below 1 x 10^-999999 they become 0.
    const Amount top(1000, 999'999);
    const struct {
        Amount amount;
        double m;
        int o;
    } cases[] = {{{5000, 999'999}, 1000, 999'999}, {top + Amount::one, 1000, 999'999},
                 {-top * 2, -1000, 999'999},       {{-1e308, 999'999}, -1000, 999'999},
                 {top * top, 1000, 999'999},       {{1, 999'999}, 1, 999'999},
                 {{0.5, -999'999}, 0, 0},          {Amount::one / top / 2, 0, 0},
                 {{999, -999'999}, 999, -999'999}, {{5, std::int64_t{1} << 40}, 1000, 999'999}};
    for (const auto& [amount, m, o] : cases) {
        EXPECT_THAT(amount, Is(m, o));
        EXPECT_THAT(FromJson<Amount>(ToJson(amount), "amount"), Is(m, o));
    }
}

TEST(EngNotation, NoAmountIsTooWildToConvertOrPrint) {
    const Amount nan = Amount::zero / Amount::zero;
    // -1999.9 is cut towards zero, not rounded down.
    EXPECT_EQ(Amount(-1.9999, 3).ToInt(), -1999);
    EXPECT_EQ(Amount(3, 9).ToInt(), INT_MAX);
    EXPECT_EQ(Amount(-1, 999).ToInt(), INT_MIN);
    EXPECT_EQ(nan.ToInt(), 0);
    EXPECT_EQ(nan.ToString(), "0.00");
    EXPECT_TRUE(std::isinf(Amount(1, 60).ToFloat()));

    const auto stored = FromJson<Amount>(R"({"m": -1e300, "o": 4})", "amount");
    // The exponent is still 4, so printing has to cope with a mantissa of 301 digits.
    EXPECT_EQ(stored.o, 4);
    EXPECT_THAT(stored.ToString(), testing::MatchesRegex("-[0-9]+\\.[0-9]{2}E4"));

    Amount huge(5, 999'999);
    // Each squaring doubles the exponent, which would soon overflow an int if it were not held at
    // the limit.
    for (int squarings = 0; squarings < 40; ++squarings)
        huge = huge * huge;
    EXPECT_TRUE(huge > Amount::one / huge);
}

} // namespace
} // namespace corvanta
