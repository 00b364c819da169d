// The effects that play once at a building and then destroy themselves. Each is made as a child of the given object,
// at its origin; a building's view has that at the centre of its cell.
#pragma once

#include "services/assets/async_fx_proxy.h"

namespace corvanta {

AnimationCallback& ShowBuildFx(SceneObject& parent);
AnimationCallback& ShowDestroyFx(SceneObject& parent);

/// The cloud of a take-off or a landing. It rises at the parent's child "exhaust", if there is one, and at its scale.
AnimationCallback& ShowStartFx(SceneObject& parent);

} // namespace corvanta
