// Plays the whole game in this process, on fakes of the platform and a virtual clock. The platform outlives the app,
// so a test can quit, let days pass and start again.
#pragma once

#include "app/app.h"
#include "driver/screen_driver.h"
#include "simulation/map_logic.h"
#include "support/fake_platform.h"
#include "support/log_recorder.h"

namespace corvanta {

class GameDriver : public ScreenDriver {
public:
    FakePlatform platform;
    LogRecorder log;

    /// A new game past the tutorial, for a test to change before it plays it.
    static PlayerSave Veteran(EngNotation money = {1, 6}, EngNotation science = {1, 6});

    /// Starts the app. It is left at its first frame.
    void Launch(SceneKind scene = SceneKind::Game);

    /// Starts the app if need be, skips the video and waits until the map is uncovered.
    void EnterMap();
    void EnterMap(const PlayerSave& save);

    void Quit();

    /// Quits, lets the time pass, and enters the map again.
    void Restart(TimeSpan away = {});

    /// Sends the app to the background for a while.
    void Suspend(TimeSpan away);

    void Frame(double seconds = FRAME) override;

    /// Where the centre of a cell of the map is on the screen.
    static Vec2 ScreenPointOf(Point cell);
    void TapCell(Point cell) { TapAt(ScreenPointOf(cell)); }

    MapLogic& logic() const;

    /// The name of the current state's class.
    std::string currentState() const;

    /// What is on the disk.
    PlayerSave savedGame() const;

private:
    std::optional<App> app_;
};

} // namespace corvanta
