// The whole app, on fakes of the platform, showing a thousand buildings that are all at work.
#include "base/json.h"
#include "driver/game_driver.h"
#include "map/camera/strategic_camera_control.h"
#include "map/resume/offline_catch_up.h"
#include "support/fake_keeper.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace corvanta {
namespace {

constexpr int BUILDINGS = 1000;
constexpr int ROUNDS = 3;
// A starting value for the minimum of several rounds, above any real time.
constexpr double NEVER = 1e9;

// The camera holds them to its own limits.
constexpr float CLOSEST = 0;
constexpr float FARTHEST = 100;

/// The first level has less than half the room it takes, so one more station decks over the gaps between the others.
void DeckOver(StaticDatabase& db) {
    LevelData& level = *db.maps.FindLevelData(0);
    // The deck's station sits at the origin of the map, so its own cells and the map's cells have
    // the same coordinates.
    const auto deck = std::make_shared<TemplateData>(db.templates.NextTemplateId(), level.width, level.height);
    for (int y = 4; y < 40; ++y)
        for (int x = 5; x < 34; ++x)
            deck->SetGroundAt(
                {x, y}, std::ranges::none_of(level.stations, [&](const StationInfo& station) {
                    // Leaves out cells where another station already has ground, so that no cell
                    // belongs to two stations. The point is taken relative to each station, and
                    // can lie outside its template.
                    return db.templates.FindTemplate(station.templateId)->GetGroundAt(Point(x, y) - station.point);
                }));
    db.templates.AddTemplate(deck);
    // Added last, so CrowdedSave fills the original stations first and the deck with what remains
    // of the thousand.
    level.stations.push_back({Point::zero, deck->id});
}

void LoadDesign(GameKeeper& keeper) {
    keeper.OnProfilesLoaded(Profiles::Load());
    keeper.db()->Init();
    DeckOver(*keeper.db());
}

/// Every station has its refiller, and rows of ships between converters alternate with rows of everything else.
PlayerSave CrowdedSave() {
    static const std::array SHIPYARD{"Ship2", "OreConverter2"};
    static const std::array TOWN{"Energy2", "Office2", "Energy1", "Research2", "Energy2", "Office4", "Battery2"};

    // The save is worked out from its own copy of the design, decked over in the same way as the
    // app's will be.
    FakeKeeper keeper;
    LoadDesign(keeper);
    const StaticDatabase& db = *keeper.db();

    PlayerSave save = GameDriver::Veteran({1, 30}, {1, 30});
    save.inventory.allObstaclesRemoved = true;
    save.map.stations.clear();
    for (const ResearchData& research : db.researches.GetResearches())
        save.map.researches.push_back({research.Id()});

    for (const StationInfo& station : db.maps.FindLevelData(0)->stations) {
        // The id is taken before the push, so stations are numbered 0, 1, 2 in the level's order.
        save.map.stations.push_back({.id = static_cast<int>(save.map.stations.size())});
        const TemplateData& shape = *db.templates.FindTemplate(station.templateId);
        bool hasRefiller = false;
        // Walks the template row by row, and stops placing buildings once the whole save holds a
        // thousand. Stations after that point are still listed.
        for (int index = 0; index < shape.width * shape.height && std::ssize(save.map.buildings) < BUILDINGS; ++index) {
            const Point local(index % shape.width, index / shape.width), cell = station.point + local;
            if (!shape.GetGroundAt(local))
                continue;
            // Odd rows alternate ships and converters by column, and even rows repeat the seven
            // town buildings.
            const char* const planned = cell.y % 2 ? SHIPYARD[cell.x % SHIPYARD.size()] : TOWN[cell.x % TOWN.size()];
            // The exchange returns the old value, so only the first ground cell of a station gets
            // the refiller.
            const BuildingData& data = *db.buildings.FindById(std::exchange(hasRefiller, true) ? planned : "Refiller1");
            // Spreads the remaining lifetimes over 1 to the full length, so the buildings do not
            // all run out together. With a lifetime of 100 ticks, index 5 gets 1 + 185 % 100 = 86.
            // A negative lifetime stays -1.
            const int ticksLeft = data.lifetime < 0 ? -1 : 1 + index * 37 % Settings::SecondsToTicks(data.lifetime);
            save.map.buildings.push_back({data.name, {{cell, ticksLeft}}});
        }
    }
    return save;
}

// A launched app with the crowded save on its map, ready to be measured as soon as it is
// constructed.
class CrowdedGame : public GameDriver {
public:
    CrowdedGame() {
        platform.files.contents["save.json"] = ToJson(CrowdedSave());
        Launch();
        PressKey(Key::Other);
        WaitUntil([] { return States::Instance().db() != nullptr; });
        // Has to come after the database is loaded and before the map is entered, because the save
        // names a station that the level has only once it is decked over.
        DeckOver(*States::Instance().db());
        EnterMap();
        Wait(45); // Until every rocket has taken off once.
        // Stops the benchmark if anything failed on the way, as the figures would then describe
        // some other scene.
        if (!log.failures().empty())
            throw std::runtime_error(log.failures().front());
    }

    // Meaningful as a difference: the caller takes it before and after an absence to see what was
    // left running.
    static int jobs() { return Tweens::Instance().runningCount() + Routines::Instance().runningCount(); }
};

void Frames(benchmark::State& state, const std::string& zoom, float radius) {
    CrowdedGame game;
    StrategicCameraControl::Instance().UpdateScroll(radius);

    std::size_t drawCalls = 0;
    const double seconds = Figures::CpuSecondsOf([&] {
        for (auto _ : state) {
            game.Frame();
            // Keeps the worst frame, since the number of batches may vary as things move.
            drawCalls = std::max(drawCalls, Engine::Instance().Paint().batches().size());
        }
    });
    Figures::AtMost("A frame of 1,000 buildings, " + zoom, seconds * 1000 / double(state.iterations()), 4, "ms");
    Figures::AtMost("  its draw calls, " + zoom, static_cast<double>(drawCalls), 40, "");
}
BENCHMARK_CAPTURE(Frames, ZoomedOut, "zoomed out", FARTHEST)->Iterations(900)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, ZoomedIn, "zoomed in", CLOSEST)->Iterations(900)->Unit(benchmark::kMillisecond);

// Reads the file word by word and takes the number after the field's name, which must include the
// colon. The kernel gives kilobytes, so 204800 becomes 200. A missing file or field gives 0.
double MegabytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == field)
            status >> kilobytes;
    return kilobytes / 1024;
}

/// Rasterises at the size of the usual window, so the atlases count, and with them a software driver if there is no
/// GPU.
void Memory(benchmark::State& state) {
    CrowdedGame game;
    const auto picture = std::filesystem::temp_directory_path() / "corvanta-crowded-map.png";
    for (auto _ : state) {
        // The list is built before the loop first changes the zoom, so its first entry is the
        // radius the map opened with.
        for (const float radius : {StrategicCameraControl::Instance().radius(), CLOSEST, FARTHEST}) {
            StrategicCameraControl::Instance().UpdateScroll(radius);
            game.Frame();
            game.SaveScreenshot(picture);
        }
    }
    std::filesystem::remove(picture);

    // This is the peak of the whole process, so benchmarks that ran earlier in it count too.
    const double peak = MegabytesOf("VmHWM:");
    Figures::AtMost("The most memory held", peak, 200, "MB");
    Figures::AtMost("  without the code of the program, its libraries and the driver", peak - MegabytesOf("RssFile:"),
                    200, "MB");
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The baseline: the same save and the same absence on the bare logic, with no app around it.
// Loading and the first tick stay outside the measured part.
double SecondsOfBareCatchUp() {
    FakePlatform platform;
    Settings settings;
    const PlayerSave save = CrowdedSave();
    FakeKeeper keeper;
    LoadDesign(keeper);
    MapLogic& logic = keeper.BeginSession();
    logic.Init(*keeper.db(), save);
    logic.TickInternal();
    return Figures::CpuSecondsOf([&] { CatchUp(logic, LONGEST_ABSENCE, [] {}); });
}

// Takes the fastest of the rounds for both times, because interruptions only ever make a run
// slower. If the bare run takes 100 ms, the shown one may take 200.
void FortyDaysAwayFromTheMap(benchmark::State& state) {
    double bareSeconds = NEVER, shownSeconds = NEVER, moreJobs = 0, logLines = 0;
    for (auto _ : state) {
        bareSeconds = std::min(bareSeconds, SecondsOfBareCatchUp());

        CrowdedGame game;
        const int jobs = CrowdedGame::jobs();
        // Drops what launching logged, so that only the lines of the absence are counted.
        game.log.Clear();
        shownSeconds = std::min(shownSeconds, Figures::CpuSecondsOf([&] { game.Suspend(LONGEST_ABSENCE); }));
        // The jobs and the log lines are those of the last round, unlike the times.
        moreJobs = CrowdedGame::jobs() - jobs;
        logLines = static_cast<double>(game.log.messages().size());
    }
    state.counters["bare_ms"] = bareSeconds * 1000;
    state.counters["shown_ms"] = shownSeconds * 1000;
    Figures::AtMost("Forty days with the map shown, against without", shownSeconds / bareSeconds, 2, "x");
    Figures::AtMost("  tweens and routines that it leaves", moreJobs, 50, "");
    Figures::AtMost("  lines that it logs", logLines, 50, "");
}
BENCHMARK(FortyDaysAwayFromTheMap)->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvanta
