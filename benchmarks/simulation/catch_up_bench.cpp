// The replay of time away, on a late game: ten stations, a thousand buildings, half of them on timers.
#include "allocations.h"
#include "base/json.h"
#include "data/settings.h"
#include "simulation/map_logic.h"
#include "support/fake_keeper.h"
#include "support/fake_platform.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace corvanta {
namespace {

// Forty days, in the steps that the map uses for so long an absence.
constexpr int FORCED_TICKS = 28'800;
// One step is 240 ticks, so 28,800 steps make 6,912,000 ticks. Forty days are 3,456,000 seconds,
// which comes to two ticks a second.
constexpr int STEP = 240;

class LateGame {
public:
    LateGame() {
        const auto file = JsonReader::ParseFile(BuildInfo::sourceFolder() / "benchmarks/simulation/late-game.json");
        keeper_.OnProfilesLoaded(Profiles::Read(file["design"]));
        keeper_.db()->Init();
        save_ = file["save"].As<PlayerSave>();
        // FlatLoop::Run moves on by the same STEP, so both sides of the comparison cover the same
        // stretch of game time.
        settings_.TICKS_PER_UPDATE = STEP;
    }

    const StaticDatabase& db() const { return *keeper_.db(); }
    const PlayerSave& save() const { return save_; }

    /// Repeats the whole map, with everything on it, side by side.
    void Multiply(int times) {
        // Both originals are copies, because the loop appends to the live vectors. Reading those
        // instead would invalidate the iteration and copy the copies again.
        const MapSave original = save_.map;
        const LevelData originalLevel = level();
        for (int copy = 1; copy < times; ++copy) {
            // With a width of 30, copy 2 lands 60 to the right, so the copies do not overlap.
            const Point shift(originalLevel.width * copy, 0);
            for (const StationSave& station : original.stations) {
                const StationInfo& slot = originalLevel.stations[station.id];
                // The new id is the number of slots before the next line adds one, so it is the
                // index of that slot. With ten slots the first copy gets id 10. Swapping the two
                // lines would put every id one too high.
                save_.map.stations.push_back({.id = static_cast<int>(level().stations.size())});
                level().stations.push_back({slot.point + shift, slot.templateId});
            }
            // Taken by value, so the shift leaves the original in place for the next copy.
            for (BuildingPackSave pack : original.buildings) {
                for (BuildingSave& building : pack.l)
                    building.p += shift;
                save_.map.buildings.push_back(pack);
            }
        }
        // The width grows just once, after the loop. The money grows with the map, so that the
        // added buildings can pay for their renewals too.
        level().width *= times;
        save_.economic.money = save_.economic.money * times;
    }

    /// Replaces the map by one station that is a chequerboard of converters and ships.
    void MakeOneCluster(Point size) {
        // The layout must be in the database under its id, because the level's station refers to
        // it by that id alone.
        const auto layout = std::make_shared<TemplateData>(db().templates.NextTemplateId(), size.x, size.y);
        keeper_.db()->templates.AddTemplate(layout);
        level().stations = {{Point::zero, layout->id}};
        save_.map.stations = {{.id = 0}};
        // The order matters: the loop below uses isShip as the index, with 0 for the converter and
        // 1 for the ship.
        save_.map.buildings = {{.buildingId = "OreConverter1"}, {.buildingId = "Ship1"}};
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                layout->SetGroundAt({x, y}, true);
                // Cell (0, 0) gets a converter and (1, 0) a ship, so direct neighbours always
                // differ. A size of 25 by 20 gives 250 of each. Ships start with a timer of 600,
                // and converters have -1, which FlatLoop reads as no timer.
                const int isShip = (x + y) % 2;
                save_.map.buildings[isShip].l.push_back({{x, y}, isShip ? 600 : -1});
            }
    }

    MapLogic& Load() {
        MapLogic& logic = keeper_.BeginSession();
        logic.Init(db(), save_);
        return logic;
    }

    // Loading and the freeing of ended sessions come before the clock starts, so just the 28,800
    // calls of ForcedTick are timed. Each call loads a session anew, and the rounds do not
    // continue one another.
    double SecondsToCatchUp() {
        MapLogic& logic = Load();
        keeper_.FreeEndedSessions();
        return Figures::SecondsOf([&] {
            for (int i = 0; i < FORCED_TICKS; ++i)
                logic.ForcedTick();
        });
    }

private:
    LevelData& level() { return *keeper_.db()->maps.FindLevelData(0); }

    // Members are made in this order and destroyed in reverse, so the platform and the settings
    // are there before the keeper and outlive it.
    FakePlatform platform_;
    Settings settings_;
    FakeKeeper keeper_;
    PlayerSave save_;
};

/// The least that the same renewals could cost: one array, and for each timer that is due a compare and a subtraction.
class FlatLoop {
public:
    // Flattens the packs into one array of the buildings whose timer is above zero. Every
    // buildingId in the save has to exist in the database, since the result of the lookup is
    // dereferenced at once.
    explicit FlatLoop(const LateGame& game) : money_(game.save().economic.money) {
        for (const BuildingPackSave& pack : game.save().map.buildings) {
            const BuildingData& data = *game.db().buildings.FindById(pack.buildingId);
            for (const BuildingSave& building : pack.l)
                if (building.t > 0)
                    timers_.push_back({building.t, Settings::SecondsToTicks(float(data.lifetime)), data.cost});
        }
    }

    /// Returns the number of renewals.
    double Run(EngNotation incomePerTick) const {
        // The timers and the money are copied, so that every round starts from the same state and
        // does the same number of renewals.
        std::vector<Timer> timers = timers_;
        EngNotation money = money_;
        std::int64_t renewals = 0;
        for (int tick = STEP; tick <= FORCED_TICKS * STEP; tick += STEP) {
            for (Timer& timer : timers)
                if (timer.expiresAt <= tick && money >= timer.cost) {
                    // A renewal counts from the step that pays for it, not from the moment it fell
                    // due. A timer due at 250 with a lifetime of 600 is renewed at step 480 and
                    // expires at 1080. One that cannot be paid for stays due and is tried again at
                    // the next step.
                    money -= timer.cost;
                    timer.expiresAt = tick + timer.lifetime;
                    ++renewals;
                }
            money += incomePerTick;
        }
        // Without this the compiler could drop the arithmetic on the money as unused.
        benchmark::DoNotOptimize(money);
        return static_cast<double>(renewals);
    }

private:
    struct Timer {
        int expiresAt;
        int lifetime;
        EngNotation cost;
    };

    std::vector<Timer> timers_;
    EngNotation money_;
};

// Figures that compare two pieces of work take the best of several rounds of each, so that a busy machine cancels out.
constexpr int ROUNDS = 5;
// Longer than a real round takes, so the first round replaces it.
constexpr double NEVER = 1e9;

void FortyDaysAway(benchmark::State& state) {
    LateGame game;
    const FlatLoop flat(game);
    // The income is that of a whole step of 240 ticks, because FlatLoop::Run adds it once per
    // step. It stays fixed for the entire run.
    const EngNotation income = game.Load().getMoneyOfferReward(Settings::TicksToSeconds(STEP));
    double pipelineSeconds = NEVER, flatSeconds = NEVER, renewals = 0;
    for (auto _ : state) {
        flatSeconds = std::min(flatSeconds, Figures::SecondsOf([&] { renewals = flat.Run(income); }));
        pipelineSeconds = std::min(pipelineSeconds, game.SecondsToCatchUp());
    }
    state.counters["renewals"] = renewals;
    // Both times are divided by the flat loop's count of renewals, so their ratio is that of the
    // whole runs. Half a second over a million renewals would be 500 ns.
    state.counters["flat_ns"] = flatSeconds / renewals * 1e9;
    state.counters["pipeline_ns"] = pipelineSeconds / renewals * 1e9;
    Figures::AtMost("Forty days away", pipelineSeconds, 1, "s");
    Figures::AtMost("Forty days away, against a flat loop", pipelineSeconds / flatSeconds, 20, "x");
}
// The fixed count makes the loop run exactly ROUNDS times, instead of as often as the library
// finds fit.
BENCHMARK(FortyDaysAway)->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);

void FourTimesTheStations(benchmark::State& state) {
    LateGame small, large;
    large.Multiply(4);
    double smallSeconds = NEVER, largeSeconds = NEVER;
    for (auto _ : state) {
        smallSeconds = std::min(smallSeconds, small.SecondsToCatchUp());
        largeSeconds = std::min(largeSeconds, large.SecondsToCatchUp());
    }
    // Work that grows in step with the map gives a ratio of 4, and quadratic work would give 16.
    // The limit of 5 leaves a quarter for noise.
    Figures::AtMost("Four times the stations", largeSeconds / smallSeconds, 5, "x");
}
BENCHMARK(FourTimesTheStations)->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);

void SteadyTick(benchmark::State& state) {
    LateGame game;
    MapLogic& logic = game.Load();
    // Whatever these ticks allocate goes uncounted, so containers that grow once to their working
    // size do not spoil the target of zero.
    for (int warmUp = 0; warmUp < 100; ++warmUp)
        logic.ForcedTick();
    std::size_t allocations = 0;
    for (auto _ : state) {
        // The count is read right around the tick, which keeps the library's own allocations out
        // of the sum.
        const std::size_t before = AllocationCount();
        logic.ForcedTick();
        allocations += AllocationCount() - before;
    }
    Figures::AtMost("Allocations in steady ticks", static_cast<double>(allocations), 0, "");
}
BENCHMARK(SteadyTick)->Unit(benchmark::kMicrosecond);

void LoadingOneCluster(benchmark::State& state) {
    LateGame game;
    game.MakeOneCluster({25, 20});
    double seconds = NEVER;
    for (auto _ : state)
        seconds = std::min(seconds, Figures::SecondsOf([&] { game.Load(); }));
    Figures::AtMost("Loading a cluster of 500", seconds * 1000, 100, "ms");
}
BENCHMARK(LoadingOneCluster)->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvanta
