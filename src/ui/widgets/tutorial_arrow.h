// The bouncing arrow with which the tutorial says "tap here". Its own position is the place to tap. It starts hidden,
// never takes the pointer, and belongs directly in a widget that fills the screen.
#pragma once

#include "engine/widgets/widget.h"

namespace corvanta {

class TutorialArrow final : public Widget {
public:
    enum class Pointing { Down, Right, Up, Left };

    TutorialArrow();

    /// Shows it at the edge of a widget, and keeps it there while that moves. It hides if the widget is destroyed.
    /// `along` moves it along that edge, from -1 at one end to 1 at the other, off what the edge might have written
    /// beside it.
    void PointAt(const Widget& target, Pointing pointing = Pointing::Down, float along = 0);

    /// The same when `show` is set; otherwise hides it.
    void Set(bool show, const Widget& target, Pointing pointing = Pointing::Down, float along = 0);

    /// Shows it at a place on the screen, its tip stopping `clearance` short of it.
    void PointAt(Vec2 place, Pointing pointing = Pointing::Down, float clearance = 0);

private:
    void OnParentChanged() override;
    void LateUpdate() override;

    Widget& tip_;
    std::optional<Handle<const Widget>> target_;
    Vec2 shift_{0}; ///< From the target's middle.
};

} // namespace corvanta
