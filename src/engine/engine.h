// Owns the engine's services and runs them a frame at a time. It has no window and no clock of its own: whoever
// drives it says how much time has passed, and hands the painted frame to a Renderer or to nobody.
#pragma once

#include "engine/animation/tweens.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/media/audio.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/text/fonts.h"
#include "engine/time/main_thread_dispatcher.h"
#include "engine/time/time.h"

#include <optional>
#include <string>

namespace corvanta {

class Engine : public Service<Engine> {
public:
    explicit Engine(std::string sceneName = "Scene", AudioOutput output = AudioOutput::Silent);
    ~Engine();

    /// True when the app goes to the background and false when it returns. No frames run in between.
    Event<bool> pauseChanged;
    Event<> quitting;

    /// In order: work from other threads, finished loads, input, Start, the fixed steps that are due, Update,
    /// routines, tweens, LateUpdate, layout. Then what ended during the frame is freed.
    void RunFrame(double realSeconds);

    const Painter& Paint();

    bool isPaused() const { return paused_; }
    void SetPaused(bool paused);

    /// Destroys the scene's objects and ends all that ran on them. An app calls it before its own services go.
    void ClearScene();

    /// Asks whoever runs the engine to end the program, which cannot go on for the reason given in the player's words.
    void Fail(std::string reason) { failure_ = std::move(reason); }
    const std::optional<std::string>& failure() const { return failure_; }

private:
    Time time_;
    Screen screen_;
    Audio audio_;
    Fonts fonts_;
    Assets assets_;
    MainThreadDispatcher dispatcher_;
    Input input_;
    Tweens tweens_;
    Routines routines_;
    Scene scene_;
    Painter painter_;
    bool paused_ = false;
    std::optional<std::string> failure_;
};

} // namespace corvanta
