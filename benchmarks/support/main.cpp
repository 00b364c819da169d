/*
 * Runs the registered benchmarks, then prints the figures that they stated; unrecognised arguments
 * end it with status 2.
 */
#include "support/figures.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    corvanta::Figures::Print();
}
