// The whole game but for its window and its platform: the engine, the services, the state machine and one scene.
// Make it after the platform's services and destroy it before them. It leaves nothing behind, so a test can quit and
// start again in one process.
#pragma once

#include "app/scenes.h"
#include "engine/engine.h"
#include "services/app_services.h"
#include "ui/states/states.h"
#include "ui/widgets/safe_zone.h"

namespace corvanta {

class App {
public:
    explicit App(SceneKind scene = SceneKind::Game, AudioOutput audio = AudioOutput::Silent);
    ~App();

    Engine& engine() { return engine_; }

    void RunFrame(double realSeconds);

private:
    Engine engine_;
    AppServices services_;
    SafeZone safeZone_;
    States states_;
};

} // namespace corvanta
