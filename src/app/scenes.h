// The two scenes that the program can start in. They hold the same game; the developer's adds the editors, and begins
// at their start screen.
#pragma once

#include <string>

namespace corvanta {

enum class SceneKind { Game, Developer };

std::string NameOf(SceneKind scene);

/// Fills the engine's empty scene.
void BuildScene(SceneKind scene);

} // namespace corvanta
