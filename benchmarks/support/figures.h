// The figures that a benchmark program is run for, each with its target. A benchmark states them as it goes, and
// they are printed together at the end. Stating a figure again replaces it, so the last and longest run counts.
#pragma once

#include <chrono>
#include <string>

namespace corvanta::Figures {

void AtMost(const std::string& name, double value, double target, const std::string& unit);
void AtLeast(const std::string& name, double value, double target, const std::string& unit);
void Between(const std::string& name, double value, double min, double max, const std::string& unit);

void Print();

double ThreadSeconds();

/// The seconds that one call takes, for figures that compare two pieces of work in the same run.
template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// As SecondsOf, but counting only the time that this thread was running, however busy the machine is.
template <class Work>
double CpuSecondsOf(Work&& work) {
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

} // namespace corvanta::Figures
