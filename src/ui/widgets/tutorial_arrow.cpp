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

void TutorialArrow::PointAt(const Widget& target, Pointing pointing) {
    const bool isUpright = pointing == Pointing::Down || pointing == Pointing::Up;
    PointAt(target.worldPosition(), pointing, (isUpright ? target.size().y : target.size().x) / 2 - OVERLAP);
    target_ = target;
}

void TutorialArrow::Set(bool show, const Widget& target, Pointing pointing) {
    if (show)
        PointAt(target, pointing);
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
    if (target_ && *target_)
        SetWorldPosition((*target_)->worldPosition());
    else if (target_)
        SetActive(false);
}

} // namespace corvanta
