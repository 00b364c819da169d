/*
 * Runs a frame as one fixed sequence of calls on the services that Engine holds, and paints the
 * scene on request. A frame and ClearScene end alike, sweeping routines before ended objects are
 * freed.
 */
#include "engine/engine.h"

#include "base/build_info.h"

namespace corvanta {

Engine::Engine(std::string sceneName, AudioOutput output)
    : audio_(output),
      fonts_(BuildInfo::builtAssetFolder() / "fonts/regular.ttf", BuildInfo::builtAssetFolder() / "fonts/bold.ttf"),
      assets_(BuildInfo::builtAssetFolder() / "atlases"), scene_(std::move(sceneName)) {}

Engine::~Engine() { ClearScene(); }

void Engine::RunFrame(double realSeconds) {
    time_.BeginFrame(realSeconds);
    audio_.Advance(realSeconds);
    dispatcher_.RunQueued();
    assets_.FinishLoads();
    input_.Dispatch();

    scene_.StartNewcomers();
    while (time_.TakeFixedStep()) {
        scene_.FixedUpdate();
        // Repeated after each step, so that what one step creates has started before the next step
        // or Update.
        scene_.StartNewcomers();
    }
    scene_.Update();
    routines_.ResumeDue();
    tweens_.Advance();
    scene_.StartNewcomers();
    scene_.LateUpdate();
    scene_.UpdateLayouts();

    // Routines first: their locals may still refer to objects that have ended.
    routines_.Sweep();
    scene_.FreeEnded();
}

const Painter& Engine::Paint() {
    fonts_.Trim();
    painter_.Begin(screen_.pixelsPerUnit());
    scene_.Paint(painter_);
    return painter_;
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused)
        return;
    audio_.SetPaused(paused);
    // Waits in the input queue until the next Dispatch; as no frames run while paused, it is
    // routed after the return.
    if (paused)
        Input::Post(Input::Cancel());
    pauseChanged(paused);
}

void Engine::ClearScene() {
    scene_.Clear();
    routines_.Sweep();
    scene_.FreeEnded();
}

} // namespace corvanta
