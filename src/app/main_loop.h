// Runs the game in its window until that is closed. A minimised window is the app's pause, and so is a machine that
// was suspended: the engine's clocks stand still meanwhile, and the game credits that time itself when it returns.
#pragma once

#include "app/app.h"
#include "desktop/desktop_platform.h"
#include "desktop/window/frame_timer.h"
#include "desktop/window/game_window.h"

namespace corvanta {

class MainLoop {
public:
    /// Throws, with a reason for the player, when the game cannot start.
    explicit MainLoop(SceneKind scene);

    /// Until the window closes. Throws the reason when the game has failed and told the player so.
    void Run();

private:
    void RunFrame();
    void WaitWhileMinimised();
    void PauseInRetrospect(FrameTimer::Duration gap);

    DesktopPlatform platform_;
    GameWindow window_;
    App app_;
    FrameTimer timer_;
};

} // namespace corvanta
