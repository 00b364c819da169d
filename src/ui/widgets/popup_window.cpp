/*
 * Builds the shared window frame and plays its coming and going. On opening, the window itself
 * slides and fades in while it holds all taps. On closing, a separate widget under the same parent
 * takes over the look and the tap blocking, so the fade doesn't depend on the window staying
 * visible. Both motions run on unscaled time.
 */
#include "ui/widgets/popup_window.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/snapshot.h"

namespace corvanta {
namespace {

constexpr float SLIDE = 90;
constexpr Vec2 TITLE_PLATE{600, 108};
constexpr float SCROLL_BAR_WIDTH = 12;
constexpr float SCROLL_BAR_STRIP = 26;

/// The smallest rectangle of the screen that holds every place where a widget, or one below it, takes the pointer.
void AddPointerArea(const Widget& widget, Rect& area) {
    // Ends the walk for the whole subtree, so children of a hidden or pointer-ignoring widget add
    // nothing.
    if (!widget.isActive() || widget.ignoresPointer)
        return;
    const Rect own = widget.screenRect();
    const auto add = [&area](const Rect& more) { area = area.isEmpty() ? more : area.Union(more); };
    if (widget.blocksPointer || widget.pointerIfUsed())
        add(own);

    // The children are gathered apart from the widget's own rectangle, so that clipping cuts only
    // them: a list 1000 high in a clipping view 400 high adds at most 400.
    Rect below;
    for (const auto& child : widget.children())
        if (const Widget* childWidget = child->asWidget())
            AddPointerArea(*childWidget, below);
    if (widget.clipsChildren)
        below = below.Intersection(own);
    if (!below.isEmpty())
        add(below);
}

Label& AddTitle(Widget& frame, const PopupLook& look) {
    auto& plate = frame.Add<Image>("plate", Place::TopCenter(-40, TITLE_PLATE), look.titlePlate);
    auto& title = plate.Add<Label>("title", Place::Fill(48, 8, 48, 12), Theme::TITLE);
    // Without a key no localized component is attached, and the window can set the text of the
    // title itself.
    if (!look.titleKey.empty())
        title.AddComponent<LocalizedText>(look.titleKey);
    return title;
}

} // namespace

PopupWindow::PopupWindow(const PopupLook& look)
    : backdrop_(Add<Solid>("backdrop", Theme::DIM)), stage_(Add<Widget>("stage")),
      frame_(stage_.Add<Image>("frame", look.placement, "ui/frames/panel")),
      body_(frame_.Add("body", Place::Fill(48, 96, 48, 52))), title_(AddTitle(frame_, look)),
      closeButton_(frame_.Add<SimpleButton>("close", Place::TopRight({4, -36}, Vec2(Theme::TOUCH)), "red")),
      isModal_(look.isModal) {
    backdrop_.blocksPointer = look.isModal;
    frame_.blocksPointer = true;
    closeButton_.Icon("ui/icons/close").OnClick([this] { OnCloseClick(); });
}

void PopupWindow::OnEnable() {
    // A window enabled again during its opening must not have two tweens moving the stage.
    opening_.Stop();
    HoldTaps(true);
    Input::HoldTheSecondClick();
    opening_ = Animate(Tween::Progress(
                           Theme::OPEN_SECONDS,
                           [this](float t) {
                               // At an eased t of 0.5 the stage is 45 below its place and the
                               // window already opaque; the rest of the slide happens in full
                               // view.
                               stage_.SetPosition({0, SLIDE * (t - 1)});
                               SetAlpha(std::min(2 * t, 1.f));
                           },
                           Ease::OutCubic)
                           .OnComplete([this] { HoldTaps(false); })
                           .Unscaled());
    // Matches the tween at t = 0, so the window is at its starting point without waiting for the
    // first step.
    stage_.SetPosition({0, -SLIDE});
    SetAlpha(0);
}

// While taps are held even a non-modal backdrop blocks them; afterwards it goes back to what the
// look asked for. OnDisable releases the hold too, for a window hidden before its opening
// completes.
void PopupWindow::HoldTaps(bool hold) {
    holdsPointer = hold;
    backdrop_.blocksPointer = hold || isModal_;
}

void PopupWindow::AboutToHide() {
    Input::HoldTheSecondClick();
    if (alpha() <= 0)
        return; // Shown and hidden within one frame, it was never seen.
    // Added to the parent, since the window is about to be hidden. The animation below captures
    // only this widget, which destroys itself at the end.
    auto& afterimage = parent()->Add<Widget>("afterimage");
    afterimage.SetAlpha(alpha());
    afterimage.Add<Solid>("backdrop", backdrop_.isActive() ? backdrop_.color : Color().WithAlpha(0)).blocksPointer =
        backdrop_.isActive();
    // The picture is only drawn, so an empty widget over the same area blocks the taps that the
    // frame would have taken.
    Rect frameArea;
    AddPointerArea(stage_, frameArea);
    if (!frameArea.isEmpty())
        afterimage.Add("frame", Place::Center(frameArea.size(), afterimage.ScreenToLocal(frameArea.center())))
            .blocksPointer = true;
    auto& picture = afterimage.Add<Snapshot>("picture", stage_);
    afterimage.Animate(Tween::Fade(afterimage, 0, Theme::CLOSE_SECONDS)
                           .With(Tween::Move(picture, {0, -SLIDE}, Theme::CLOSE_SECONDS, Ease::InQuad))
                           .OnComplete([&afterimage] { afterimage.Destroy(); })
                           .Unscaled());
}

ScrollView& AddScrollView(Widget& parent, std::string name, Placement placement) {
    // Has to come before the name is moved into the view. The view stops 26 short of the area's
    // right edge, which leaves room for the track.
    Widget& area = parent.Add(name + "Area", placement);
    auto& view = area.Add<ScrollView>(std::move(name), Place::Fill(0, 0, SCROLL_BAR_STRIP, 0));
    auto& track = area.Add<Image>("track", Place::Right(0, SCROLL_BAR_WIDTH, 8), "ui/frames/scroll_track");
    view.SetThumb(track.Add<Image>("thumb", "ui/frames/scroll_thumb"));
    return view;
}

} // namespace corvanta
