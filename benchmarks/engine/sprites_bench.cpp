/*
 * Measures the processor time and the draw calls of a frame in which 5,000 sprites all move and
 * turn. Each Mover recomputes its place from its own phase in every update, so no frame can reuse
 * the positions of the last.
 */
#include "engine/engine.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

namespace corvanta {
namespace {

constexpr int SPRITES = 5000;

/// Circles about its place, turning as it goes.
class Mover : public SpriteRenderer {
public:
    Mover(const Sprite* sprite, int index) : SpriteRenderer(sprite, index % 97), phase_(static_cast<float>(index)) {
        // Lays the sprites out in 50 columns and 100 rows centred on the origin. Index 2,575 is
        // column 25 of row 51, which puts it at x = 0 and y = 0.018.
        home_ = Vec2(index % 50, index / 50) / Vec2(50, 100) * Vec2(1, 1.8f) - Vec2(0.5f, 0.9f);
    }

private:
    void Update() override {
        // The phase starts at the index, so neighbours are out of step.
        phase_ += Time::deltaTime();
        SetPosition(home_ + 0.02f * Vec2(std::cos(phase_), std::sin(phase_)));
        SetRotation(phase_ * 20);
    }

    Vec2 home_;
    float phase_;
};

void MovingSprites(benchmark::State& state) {
    Engine engine;
    SceneObject& world = Scene::Instance().world();
    world.Add<Camera>("camera");
    const std::vector<const Sprite*> pictures = Assets::SpritesUnder("world/craft/");
    // Neighbouring sprites cycle through the pictures, so at least one must exist under that
    // folder.
    for (int index = 0; index < SPRITES; ++index)
        world.Add<Mover>("sprite", pictures[static_cast<std::size_t>(index) % pictures.size()], index);

    std::size_t drawCalls = 0;
    const double seconds = Figures::CpuSecondsOf([&] {
        for (auto _ : state) {
            engine.RunFrame(1.0 / 30);
            drawCalls = engine.Paint().batches().size();
        }
    });
    // The time is averaged over all frames, while the draw calls are those of the last one.
    Figures::AtMost("A frame of 5,000 moving sprites", seconds * 1000 / static_cast<double>(state.iterations()), 2,
                    "ms");
    Figures::AtMost("  its draw calls", static_cast<double>(drawCalls), 5, "");
}
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvanta
