// How the shipped design paces a plain player through two levels. docs/designing.md holds the last timeline.
#include "bot/playthrough.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvanta {
namespace {

using Kind = Milestone::Kind;

constexpr double MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
// A milestone that was not reached counts as infinitely late, so an AtMost target on it is missed.
// The same value starts the searches for a minimum.
constexpr double NEVER = std::numeric_limits<double>::infinity();

/// Without an id, the first of that kind.
double TimeOf(const Timeline& timeline, Kind kind, std::string_view id = {}) {
    for (const Milestone& milestone : timeline.milestones)
        if (milestone.kind == kind && (id.empty() || milestone.id == id))
            return milestone.time.count();
    return NEVER;
}

void Print(std::string_view title, const Timeline& timeline) {
    // Indexed by the numeric value of Milestone::Kind, so the order here has to follow that enum.
    constexpr std::array DEEDS = {"researches", "builds", "buys station", "ascends"};
    fmt::print("\n{}\nday  hh:mm:ss  {:<28}{:>10}\n", title, "the bot", "money/s");
    for (const Milestone& milestone : timeline.milestones) {
        const auto seconds = static_cast<int>(milestone.time.count());
        // Days count from 1 and the other parts wrap. A time of 93,784 seconds prints as day 2,
        // 02:03:04.
        fmt::print("{:>3}  {:02}:{:02}:{:02}  {:<28}{:>10}\n", seconds / 86400 + 1, seconds / 3600 % 24,
                   seconds / 60 % 60, seconds % 60,
                   fmt::format("{} {}", DEEDS[static_cast<int>(milestone.kind)], milestone.id),
                   milestone.income.ToString());
    }
}

// Compares neighbours, so the milestones must be in order of time. With fewer than two the result
// is 0, and the time before the first is not counted.
double LongestLull(const Timeline& timeline) {
    double longest = 0;
    for (std::size_t next = 1; next < timeline.milestones.size(); ++next)
        longest = std::max(longest, (timeline.milestones[next].time - timeline.milestones[next - 1].time).count());
    return longest;
}

// A gap counts when it begins before the limit, even if it ends after it. With a limit of 600,
// purchases at 590 and 700 give a wait of 110.
double LongestWaitToBuy(const Timeline& timeline, double until) {
    double longest = 0;
    for (std::size_t next = 1; next < timeline.purchases.size() && timeline.purchases[next - 1].count() < until; ++next)
        longest = std::max(longest, (timeline.purchases[next] - timeline.purchases[next - 1]).count());
    return longest;
}

// Takes the worst case of three measures, so a single poor tier is enough to miss a target.
void StateTierFigures(const StaticDatabase& db, const Timeline& timeline) {
    double leastGain = NEVER, longestWait = 0, leastReturn = NEVER;
    for (const Milestone& milestone : timeline.milestones) {
        // Milestones that carry no gain would otherwise pull the minimum down to zero.
        if (milestone.gain > 0)
            leastGain = std::min(leastGain, milestone.gain);
        // The bot ascends straight after the last research.
        const bool isLast = milestone.id == db.assets->researches.researches.back().Id();
        // Only a research whose id is also a building's can be followed by a first building; for
        // others the lookup gives null. If that building is never built, TimeOf returns infinity
        // and the target is missed.
        if (milestone.kind == Kind::Research && db.buildings.FindById(milestone.id) && !isLast)
            longestWait =
                std::max(longestWait, TimeOf(timeline, Kind::FirstBuilding, milestone.id) - milestone.time.count());
    }
    for (const BuildingData& ship : db.assets->buildings.ships) {
        const BuildingData& converter = *db.buildings.FindById(fmt::format("OreConverter{}", ship.tier));
        // The slower side limits the earnings: the ship, or the two converters together. Take a
        // ship that makes 5, converters that make 2 each, a lifetime of 100 and a cost of 100. It
        // earns 4 * 100 = 400, a return of 4 times. Each ship's tier needs an OreConverter with
        // the same number.
        const EngNotation earned = EngNotation::Min(ship.production, converter.production * 2) * ship.lifetime;
        leastReturn = std::min(leastReturn, (earned / ship.cost).ToDouble());
    }
    Figures::AtLeast("Least output of a new tier over the upgraded old one", leastGain, 1.5, "times");
    Figures::AtMost("Longest wait from a research to its first building", longestWait / HOUR, 7, "hours");
    Figures::AtLeast("Least return on the fuel of a ship between two converters", leastReturn, 2, "times");
}

void Pacing(benchmark::State& state) {
    HeadlessGame game(Profiles::Load());
    Timeline first, second;
    for (auto _ : state) {
        first = PlayLevel(game);
        // Plays on in the same game, so it has to come after the first call and depends on what
        // that one left behind.
        second = PlayLevel(game);
    }
    Print("The first level", first);

    const double firstDays = TimeOf(first, Kind::Ascension) / DAY;
    Figures::AtMost("First research", TimeOf(first, Kind::Research) / MINUTE, 2, "minutes");
    Figures::AtMost("First office", TimeOf(first, Kind::FirstBuilding, "Office1") / MINUTE, 5, "minutes");
    Figures::AtMost("First ship", TimeOf(first, Kind::FirstBuilding, "Ship1") / MINUTE, 30, "minutes");
    Figures::AtMost("First refiller", TimeOf(first, Kind::FirstBuilding, "Refiller1") / MINUTE, 30, "minutes");
    Figures::AtMost("Longest wait for a purchase in the first ten minutes", LongestWaitToBuy(first, 10 * MINUTE), 60,
                    "seconds");
    Figures::AtMost("Station 2", TimeOf(first, Kind::Station, "2") / HOUR, 24, "hours");
    Figures::AtMost("Longest time without a research, a station or a new tier",
                    std::max(LongestLull(first), LongestLull(second)) / HOUR, 24, "hours");
    Figures::Between("First ascension", firstDays, 7, 21, "days");
    // The limit is the first level's time in whole days: if that took 9.6 days, the second may
    // take 9 at most.
    Figures::AtMost("Second ascension, counted from the first", TimeOf(second, Kind::Ascension) / DAY,
                    std::floor(firstDays), "days");
    StateTierFigures(game.db(), first);
}
// One iteration only, since another would go on with the same game and the first timeline would no
// longer be that of the first level.
BENCHMARK(Pacing)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace corvanta
