/*
 * Collects named results in one list for the whole process and prints them as a table. AtMost,
 * AtLeast and Between judge the value at once and hand it to State, which keeps one entry per
 * name. Print only reads the list, so it has to come after the benchmarks. The list has no lock,
 * so figures must be stated from one thread at a time.
 */
#include "support/figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace corvanta::Figures {
namespace {

struct Figure {
    std::string name;
    double value;
    std::string unit;
    std::string target;
    bool isMet;
};

std::vector<Figure> figures;

void State(Figure figure) {
    // A figure stated again moves to the end of the table.
    std::erase_if(figures, [&](const Figure& earlier) { return earlier.name == figure.name; });
    figures.push_back(std::move(figure));
}

} // namespace

void AtMost(const std::string& name, double value, double target, const std::string& unit) {
    State({name, value, unit, fmt::format("at most {:g}", target), value <= target});
}

void AtLeast(const std::string& name, double value, double target, const std::string& unit) {
    State({name, value, unit, fmt::format("at least {:g}", target), value >= target});
}

void Between(const std::string& name, double value, double min, double max, const std::string& unit) {
    // Both ends count as met.
    State({name, value, unit, fmt::format("{:g} to {:g}", min, max), min <= value && value <= max});
}

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void Print() {
    fmt::print("\n");
    for (const Figure& figure : figures)
        fmt::print("{:<62}{:>10.2f} {:<8} {:<18}{}\n", figure.name, figure.value, figure.unit, figure.target,
                   figure.isMet ? "met" : "MISSED");
    fmt::print("\n");
}

} // namespace corvanta::Figures
