// The icons that tell the player how a building is doing.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvanta {

enum class BuildingState {
    Ok,
    Zzz,        ///< Idle or starved.
    Sparks,     ///< Over-supplied.
    Lightning,  ///< The energy overflows.
    Exclamation ///< A ship that will not earn back its price.
};

/// Makes the icon of a state other than Ok, for a building centred on `center` in the parent. It has an Animator.
SceneObject& AddStatusIcon(SceneObject& parent, BuildingState state, Vec2 center);

} // namespace corvanta
