/*
 * Builds the message's widget tree in the constructor and holds the motions that play on it. The
 * robot and the bubble share a content widget, which slides and fades as one when the message
 * appears; a nudge scales the bubble alone. The width of the words depends on whether the picture
 * is active, so it is set anew for each message.
 */
#include "ui/tutorial/robot_view.h"
#include "ui/tutorial/tutorial_message.h"
#include "ui/widgets/safe_zone.h"
#include "ui/widgets/simple_button.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr float ABOVE_BAR_ARROWS = 340;
constexpr float BUBBLE_HEIGHT = 276;
constexpr float PADDING = 36;
constexpr float PICTURE_WIDTH = 140;
constexpr float SLIDE = 60;

constexpr TextStyle CAPTION = Theme::NAME.Left().Colored(Color::Hex(0x1F4FC4));
constexpr TextStyle TEXT = Theme::BODY.Sized(40).Left().Colored(Theme::INK);

// Two widgets, because two things set the position: the safe zone raises the anchor, and SlideIn
// moves the content to zero. On a single widget the slide would undo the raise.
Widget& AddContent(Widget& message) {
    Widget& anchor = message.Add("anchor", Place::Bottom(ABOVE_BAR_ARROWS, RobotView::SIZE.y));
    anchor.AddComponent<SafeZoneAnchor2>(SafeZoneEdges{.bottomAnchoredPosition = true});
    return anchor.Add("content", Place::Fill());
}

Widget& AddBubble(Widget& content) {
    auto& bubble =
        content.Add<Image>("bubble", Place::Bottom(16, BUBBLE_HEIGHT).InsetX(316, Theme::MARGIN), "ui/frames/bubble");
    bubble.blocksPointer = true;
    bubble.Add<Image>("tail", Place::BottomLeft({-60, 44}, Vec2(72)), "ui/frames/bubble_tail");
    return bubble;
}

// The picture has no size at first. SetBack gives it the native size of its sprite once that has
// loaded, centred in the frame.
Image& AddPicture(Widget& bubble) {
    return bubble.Add("frame", Place::Right(Theme::GAP, PICTURE_WIDTH)).Add<Image>("picture", Place::Center(Vec2(0)));
}

} // namespace

// Each initializer builds on references made before it, so the order of the members in the class
// matters: content_ before bubble_, and bubble_ before words_, image_ and button_.
TutorialMessage::TutorialMessage()
    : content_(AddContent(*this)), robot_(content_.Add<RobotView>("robot", Place::BottomLeft({0, 0}, RobotView::SIZE))),
      bubble_(AddBubble(content_)), words_(bubble_.Add("words", Place::Fill())),
      caption_(words_.Add<Label>("caption", Place::Top(0, 56), CAPTION)),
      text_(words_.Add<Label>("text", Place::Fill(0, 56, 0, 0), TEXT)), image_(AddPicture(bubble_)),
      button_(bubble_.Add<SimpleButton>("ok", Place::BottomRight({PADDING, -88}, {320, Theme::TOUCH}), "green")) {
    button_.OnClick([this] { OnOkClick(); });
    SetActive(false);
}

// Reads the picture's active flag, so Show sets that first. With a picture the words end 36 + 140
// = 176 from the bubble's right edge, without one 36.
void TutorialMessage::FitTextBesidePicture() {
    words_.SetPlacement(Place::Fill(PADDING, 26, PADDING + (image_.isActive() ? PICTURE_WIDTH : 0), PADDING));
}

void TutorialMessage::SlideIn() {
    content_.SetPosition({0, -SLIDE});
    content_.SetAlpha(0);
    Animate(Tween::Move(content_, Vec2(0), Theme::OPEN_SECONDS, Ease::OutCubic)
                .With(Tween::Fade(content_, 1, Theme::OPEN_SECONDS)));
}

void TutorialMessage::Nudge() {
    bubble_.SetScale(0.94f);
    Animate(Tween::Scale(bubble_, 1, Theme::OPEN_SECONDS, Ease::OutBack));
}

} // namespace corvanta
