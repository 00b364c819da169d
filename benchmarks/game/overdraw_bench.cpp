// Where a software rasteriser's time goes in a frame at rest: how many times the batches of each atlas page cover the
// screen, how much of that is blended, and how much lies under something opaque that is drawn later. A returning
// player's station is painted at the usual window's size, zoomed out, zoomed in and with the build panel open.
#include "base/build_info.h"
#include "base/json.h"
#include "driver/game_driver.h"
#include "engine/draw/renderer.h"
#include "map/camera/strategic_camera_control.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <map>

namespace corvanta {
namespace {

constexpr glm::ivec2 WINDOW{540, 960};

/// The area of a quad within the clip, in pixels; a turned quad counts as the box about it.
float CoveredPixels(std::span<const Vertex> quad, const Rect& clip) {
    Rect box{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad)
        box = box.Union({corner.position, corner.position});
    const Rect shown = box.Intersection(clip);
    return shown.isEmpty() ? 0 : shown.size().x * shown.size().y;
}

std::string PageOf(const Batch& batch) {
    if (batch.texture == nullptr)
        return "plain colour";
    const std::string name = std::filesystem::path(batch.texture->file).stem().string();
    return name.empty() ? "text" : name.substr(0, name.rfind('_'));
}

void Report(const std::string& view, const Painter& frame) {
    Renderer& renderer = OffscreenRenderer(WINDOW);
    renderer.Draw(frame);
    renderer.Draw(frame); // Now that every page is read, and its opaque texels known.
    const float screen = float(WINDOW.x * WINDOW.y);
    std::map<std::string, float> pages;
    float total = 0;
    std::size_t quads = 0;
    for (const Batch& batch : frame.batches()) {
        quads += batch.vertices.size() / 4;
        const Rect clip = ClipInPixels(batch, frame.pixelsPerUnit());
        float covered = 0;
        for (std::size_t first = 0; first + 4 <= batch.vertices.size(); first += 4)
            covered += CoveredPixels(std::span(batch.vertices).subspan(first, 4), clip);
        pages[PageOf(batch)] += covered / screen;
        total += covered / screen;
    }
    // The window is cleared first, which is one more.
    Figures::AtMost("Screens that a frame at rest covers, " + view, total + 1, 10, "");
    for (const auto& [page, screens] : pages)
        Figures::AtMost("  by " + page + ", " + view, screens, 10, "");
    Figures::AtMost("  draw calls, " + view, double(frame.batches().size()), 60, "");
    Figures::AtMost("  quads, " + view, double(quads), 5000, "");
    const Renderer::Counters& drawn = renderer.counters();
    Figures::AtMost("  drawn blended, " + view, drawn.pixelsBlended / screen, 2.5, "");
    Figures::AtMost("  drawn without blending, as they are opaque, " + view, drawn.pixelsOpaque / screen, 10, "");
    Figures::AtMost("  not drawn, under something opaque, " + view, drawn.pixelsHidden / screen, 10, "");
    float still = 0;
    for (const Batch& batch : frame.stillBatches())
        for (std::size_t first = 0; first + 4 <= batch.vertices.size(); first += 4)
            still +=
                CoveredPixels(std::span(batch.vertices).subspan(first, 4), Rect::FromSize(Vec2(0), WINDOW)) / screen;
    Figures::AtMost("  kept as one picture, the still backdrop, " + view, still, 10, "");
}

void Overdraw(benchmark::State& state) {
    GameDriver game;
    const auto file = BuildInfo::sourceFolder() / "tests/real_game/returning-player.json";
    auto save = JsonReader::ParseFile(file).As<PlayerSave>();
    save.economic.lastTick = game.platform.clock.utcNow().ticks(); // No absence to tell of.
    game.EnterMap(save);
    game.Wait(5);
    for (auto _ : state) {
        StrategicCameraControl::Instance().UpdateScroll(100);
        game.Wait(1);
        Report("zoomed out", Engine::Instance().Paint());
        Renderer& renderer = OffscreenRenderer(WINDOW);
        renderer.Draw(Engine::Instance().Paint());
        const int painted = renderer.counters().stillsPainted;
        float redrawn = 0;
        for (int frame = 0; frame < 30; ++frame) {
            game.Frame();
            renderer.Draw(Engine::Instance().Paint());
            redrawn += renderer.counters().pixelsRedrawn / float(WINDOW.x * WINDOW.y) / 30;
        }
        Figures::AtMost("Still backdrops painted in a second at rest", renderer.counters().stillsPainted - painted, 0,
                        "");
        Figures::AtMost("Screens drawn again in a frame at rest, where it changed", redrawn, 0.25, "");
        StrategicCameraControl::Instance().UpdateScroll(0);
        game.Wait(1);
        Report("zoomed in", Engine::Instance().Paint());
        game.Tap("BottomBar/build");
        game.Wait(1);
        Report("the build panel open", Engine::Instance().Paint());
    }
}
BENCHMARK(Overdraw)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvanta
