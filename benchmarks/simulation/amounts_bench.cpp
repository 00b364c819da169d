#include "data/eng_notation.h"

#include <benchmark/benchmark.h>

namespace corvanta {
namespace {

// What every renewal does: see that the balance covers a price of another magnitude, and pay it.
void PayingAnAmount(benchmark::State& state) {
    EngNotation money(900, 12), price(5, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(price);
        if (money >= price)
            money -= price;
    }
    benchmark::DoNotOptimize(money);
}
BENCHMARK(PayingAnAmount);

} // namespace
} // namespace corvanta
