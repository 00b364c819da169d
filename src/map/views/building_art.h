// What the view templates are made with: pictures taken apart into the parts that their sources name (docs/art.md),
// the idle motions of those parts, and animators that many objects share.
#pragma once

#include "engine/animation/animator.h"
#include "engine/world/drawable.h"

namespace corvanta {

class SpriteRenderer;

using SharedController = std::shared_ptr<const AnimatorController>;

/// Pixels of art, in world units.
constexpr float Pixels(float pixels) { return pixels / PIXELS_PER_UNIT; }
constexpr Vec2 Pixels(float x, float y) { return {Pixels(x), Pixels(y)}; }

SharedController Share(AnimatorController controller);
SharedController Share(AnimationClip clip);

/// An animator that poses nothing while its object is off the screen.
Animator& AddCulledAnimator(SceneObject& object, SharedController controller);

/// "core" for "world/buildings/energy_1#core".
std::string_view NameOfPart(const Sprite& part);

/// In world units from the picture's pivot.
Vec2 AnchorOf(const Sprite& picture, std::string_view name);
Vec2 PlaceOfPart(const Sprite& picture, const Sprite& part);

/// Shows one part, named and sorted as in its picture, whose pivot is at the parent's origin.
SpriteRenderer& AddPart(SceneObject& parent, const Sprite& picture, const Sprite& part);

/// Moves each part as its source asks. While the bool "Stopped" is set they rest and do not glow.
AnimatorController IdleMotions(const std::vector<const Sprite*>& parts);

} // namespace corvanta
