// The renderer keeps the last frame and draws again only where the next one differs. Whatever the game does between
// two frames, the frame that comes of it is the frame drawn whole, to the last bit.

#include "base/build_info.h"
#include "base/json.h"
#include "driver/game_driver.h"
#include "engine/draw/renderer.h"
#include "engine/screen.h"
#include "map/camera/strategic_camera_control.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvanta {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 WINDOW{270, 480};

TEST(KeptFrame, AFrameDrawnWhereItChangedIsTheFrameDrawnWhole) {
    GameDriver game;
    auto save =
        JsonReader::ParseFile(BuildInfo::sourceFolder() / "tests/real_game/returning-player.json").As<PlayerSave>();
    save.economic.lastTick = game.platform.clock.utcNow().ticks();
    game.EnterMap(save);
    game.Wait(3);

    const glm::ivec2 usualSize = std::exchange(Screen::Instance().pixelSize, WINDOW);
    Renderer& renderer = OffscreenRenderer(WINDOW);
    const fs::path file = fs::temp_directory_path() / fmt::format("corvanta-kept-{}.png", ::getpid());
    const auto shot = [&] {
        renderer.SavePng(file);
        std::ifstream read(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(read), {});
    };
    renderer.Draw(Engine::Instance().Paint());

    struct Step {
        const char* what;
        std::function<void()> act;
        int frames;         ///< Each drawn, as the game draws them.
        bool isSmallChange; ///< Most of the screen stays as it was.
    };
    const Step steps[] = {
        {"frames at rest", [] {}, 20, true},
        {"a zoom", [] { StrategicCameraControl::Instance().UpdateScroll(40); }, 3, false},
        {"the build panel opening", [&] { game.Tap("BottomBar/build"); }, 20, false},
        {"frames at rest under the panel", [] {}, 10, true},
        {"the panel closing", [&] { game.Tap("Panel/close"); }, 20, false},
        {"frames at rest again", [] {}, 10, true},
    };
    for (const Step& step : steps) {
        step.act();
        for (int frame = 0; frame < step.frames; ++frame) {
            SCOPED_TRACE(fmt::format("{}, frame {}", step.what, frame));
            game.Frame();
            renderer.Draw(Engine::Instance().Paint());
            const float redrawn = renderer.counters().pixelsRedrawn;
            const std::string kept = shot();
            renderer.ForgetKeptPictures();
            renderer.Draw(Engine::Instance().Paint());
            ASSERT_EQ(kept, shot()) << "the frame drawn where it changed differs from the frame drawn whole";
            if (step.isSmallChange) {
                EXPECT_LT(redrawn, 0.5f * float(WINDOW.x * WINDOW.y)) << "the frame was drawn whole";
            }
        }
    }
    Screen::Instance().pixelSize = usualSize;
    fs::remove(file);
}

} // namespace
} // namespace corvanta
