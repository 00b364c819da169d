/*
 * Measures the processor time of a frame for a panel of 120 texts, once with nothing changing and
 * once with every text replaced before each frame. Both benchmarks share MillisecondsAFrame, and
 * the second divides the first one's result by its own.
 */
#include "engine/engine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_groups.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr int ROWS = 60;

/// A panel of rows, each a wrapped name and a number that hugs its text, lined up by a row and a column.
class Panel {
public:
    Panel() {
        auto& rows = Scene::Instance().canvas().Add<Column>("rows", Place::Top(0, 0), 4.f);
        for (int index = 0; index < ROWS; ++index) {
            auto& row = rows.Add<Row>("row", Place::Top(0, 60), 12.f);
            names_.push_back(&row.Add<Label>("name", Place::Left(0, 640), TextStyle().Wrapped().Left()));
            values_.push_back(&row.Add<Label>("value", Place::Left(0, 0), TextStyle(), "0").HugWidth());
        }
    }

    // Gives every label a text that differs from the previous frame's, and numbers of varying
    // length so that the hugging labels change width. Frame 1,000 shows 1,009,000 % 1,000,003 =
    // 8,997.
    void Name(int frame) {
        for (std::size_t index = 0; index < names_.size(); ++index)
            names_[index]->SetText(fmt::format("Ore converter {} beside the docking ring, level {}", frame, index));
        for (Label* value : values_)
            value->SetText(std::to_string(frame * 1009 % 1000003));
    }

private:
    std::vector<Label*> names_;
    std::vector<Label*> values_;
};

double MillisecondsAFrame(benchmark::State& state, bool changes) {
    Engine engine;
    Panel panel;
    // The first layout and paint happen before the clock starts, so the still case does not pay
    // for them. Measured frames count from 1, so the first of them already changes every text.
    panel.Name(0);
    engine.RunFrame(1.0 / 30);
    engine.Paint();

    int frame = 0;
    const double seconds = Figures::CpuSecondsOf([&] {
        for (auto _ : state) {
            if (changes)
                panel.Name(++frame);
            engine.RunFrame(1.0 / 30);
            engine.Paint();
        }
    });
    return seconds * 1000 / static_cast<double>(state.iterations());
}

// Written by StillInterface and read by ChangingInterface, so the registrations must keep this
// order. Each run overwrites it, and the last one counts.
double stillMilliseconds = 0;

void StillInterface(benchmark::State& state) {
    stillMilliseconds = MillisecondsAFrame(state, false);
    Figures::AtMost("A frame of a still panel of 120 texts", stillMilliseconds, 1, "ms");
}
BENCHMARK(StillInterface)->Unit(benchmark::kMillisecond);

// Every text changes, so every text is set again, and every row is laid out again.
void ChangingInterface(benchmark::State& state) {
    const double changing = MillisecondsAFrame(state, true);
    // Passes if a still frame costs at most half of a changing one, for example 0.4 ms against 1
    // ms.
    Figures::AtMost("  against one whose texts all change", stillMilliseconds / changing, 0.5, "x");
}
BENCHMARK(ChangingInterface)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvanta
