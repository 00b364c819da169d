/*
 * Puts the widget's own origin on the place to tap and turns the whole widget, while the picture
 * hangs off a child held back by the clearance. One bounce along the child's Y thus serves all
 * four directions. Pointing at a widget goes through the overload that takes a place and then
 * records the target for LateUpdate to follow.
 */
#include "ui/widgets/tutorial_arrow.h"

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"

namespace corvanta {
namespace {

constexpr Vec2 SIZE{112, 128};
constexpr float BOUNCE = 24;
constexpr float BOUNCE_SECONDS = 0.7f;
constexpr float OVERLAP = 10; ///< How far the tip reaches into its target.

} // namespace

TutorialArrow::TutorialArrow() : tip_(Add("tip", Place::Center(Vec2(0)))) {
    ignoresPointer = true;
    tip_.Add<Image>("picture", Place::BottomCenter(0, SIZE), "ui/tutorial_arrow")
        .AddComponent<Animator>(
            AnimationClip{.length = BOUNCE_SECONDS,
                          .loops = true,
                          .tracks = {{"", Channel::Y, {{0, 0}, {BOUNCE_SECONDS / 2, BOUNCE}, {BOUNCE_SECONDS, 0}}}}});
    SetActive(false);
}

void TutorialArrow::OnParentChanged() { SetPlacement(Place::Center(Vec2(0), position())); }

void TutorialArrow::PointAt(const Widget& target, Pointing pointing, float along) {
    const bool isUpright = pointing == Pointing::Down || pointing == Pointing::Up;
    const Vec2 half = target.size() / 2.f;
    const Vec2 shift = isUpright ? Vec2(along * half.x, 0) : Vec2(0, along * half.y);
    // Down at a target 120 high gives a clearance of 60 - 10 = 50 from its middle.
    PointAt(target.worldPosition() + shift, pointing, (isUpright ? half.y : half.x) - OVERLAP);
    // Recorded only after that call, which resets target_ first.
    target_ = target;
    shift_ = shift;
}

void TutorialArrow::Set(bool show, const Widget& target, Pointing pointing, float along) {
    if (show)
        PointAt(target, pointing, along);
    else
        SetActive(false);
}

void TutorialArrow::PointAt(Vec2 place, Pointing pointing, float clearance) {
    target_.reset();
    SetWorldPosition(place);
    SetRotation(90.f * static_cast<float>(pointing));
    tip_.SetPosition({0, clearance});
    SetActive(true);
}

void TutorialArrow::LateUpdate() {
    // An empty target_ means a fixed place; a stale handle inside it means the target was
    // destroyed.
    if (target_ && *target_)
        SetWorldPosition((*target_)->worldPosition() + shift_);
    else if (target_)
        SetActive(false);
}

} // namespace corvanta
