#include "app/main_loop.h"

#include "desktop/stand_ins/stand_in_screens.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget.h"

namespace corvanta {
namespace {

/// No frame is this long: the machine was asleep, or the process was stopped.
constexpr FrameTimer::Duration LONGEST_FRAME{5};

constexpr int MINIMISED_POLL_MILLISECONDS = 250;

// A window that the player does not look at still shows the game going on, at a third of the usual rate.
constexpr int BACKGROUND_FRAME_RATE = 10;

} // namespace

MainLoop::MainLoop(SceneKind scene) : app_(scene, AudioOutput::Device) {
    AddStandInScreens(Scene::Instance().canvas().Add<Widget>("PlatformLayer"), platform_.store(), platform_.ads());
}

void MainLoop::Run() {
    const std::optional<std::string>& failure = app_.engine().failure();
    for (window_.PumpEvents(); !window_.isClosing() && !failure; window_.PumpEvents()) {
        if (window_.isMinimised())
            WaitWhileMinimised();
        else
            RunFrame();
    }
    if (failure)
        throw std::runtime_error(*failure);
}

void MainLoop::RunFrame() {
    FrameTimer::Duration elapsed = timer_.Lap();
    if (elapsed > LONGEST_FRAME)
        PauseInRetrospect(std::exchange(elapsed, {}));

    platform_.Poll();
    app_.RunFrame(elapsed.count());
    window_.Show(app_.engine().Paint());
    const int rate = Screen::Instance().targetFrameRate;
    timer_.AwaitNextFrame(rate <= 0 && window_.isInBackground() ? BACKGROUND_FRAME_RATE : rate);
}

void MainLoop::WaitWhileMinimised() {
    app_.engine().SetPaused(true);
    platform_.SetMinimised(true);
    while (window_.isMinimised() && !window_.isClosing()) {
        platform_.Poll();
        window_.PumpEvents(MINIMISED_POLL_MILLISECONDS);
    }
    if (window_.isClosing())
        return;

    platform_.SetMinimised(false);
    timer_.Lap();
    app_.engine().SetPaused(false);
}

// A suspended machine gives no warning, so the game hears of the pause afterwards, with the clock as it stood then.
void MainLoop::PauseInRetrospect(FrameTimer::Duration gap) {
    platform_.clock().lag = std::chrono::duration_cast<TimeSpan>(gap);
    app_.engine().SetPaused(true);
    platform_.clock().lag = {};
    app_.engine().SetPaused(false);
}

} // namespace corvanta
