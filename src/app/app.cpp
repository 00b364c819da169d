/*
 * Builds the scene once the engine, services and states exist, and clears it while they still do.
 */
#include "app/app.h"

namespace corvanta {

App::App(SceneKind scene, AudioOutput audio) : engine_(NameOf(scene), audio) { BuildScene(scene); }

App::~App() {
    engine_.quitting();
    engine_.ClearScene();
}

void App::RunFrame(double realSeconds) {
    engine_.RunFrame(realSeconds);
    states_.FreeEndedSessions();
}

} // namespace corvanta
