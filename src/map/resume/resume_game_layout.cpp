/*
 * Builds the widgets of the resume dialog and adapts them to the outcome. The helper functions
 * assemble a card or bubble and return just the label inside it, which the window keeps as a
 * reference and fills in Init. ShowAsLoss and FitRows then adjust the pose, the caption and the
 * height for each showing.
 */
#include "engine/animation/animator.h"
#include "map/resume/resume_game_state.h"
#include "ui/tutorial/robot_view.h"

namespace corvanta {
namespace {

constexpr float BUTTON_WIDTH = 560;
constexpr float FRAME_HEIGHT = 1110;
// The distance from the bottom to the row above the OK button: that button's height plus one gap.
constexpr float SECOND_ROW = Theme::TOUCH + Theme::GAP;

Label& AddEarnings(Widget& body, Currency currency) {
    const bool isMoney = currency == Currency::Money;
    const Vec2 size{422, 230};
    auto& card =
        body.Add<Image>(isMoney ? "money" : "science",
                        isMoney ? Place::TopLeft({0, 440}, size) : Place::TopRight({0, 440}, size), "ui/frames/card");
    card.Add<Image>("glow", Place::TopCenter(-24, Vec2(220)), "ui/frames/glow",
                    Theme::ColorOf(currency).WithAlpha(0.4f));
    card.Add<Image>("icon", Place::TopCenter(16, Vec2(128)), Theme::IconOf(currency));
    return card.Add<Label>("amount", Place::Bottom(22, 64, Theme::GAP),
                           Theme::COUNTER.Sized(56).Colored(Theme::ColorOf(currency)));
}

Label& AddSpeech(Widget& body) {
    auto& bubble = body.Add<Image>("bubble", Place::Top(116, 264).InsetX(340, 0), "ui/frames/bubble");
    bubble.Add<Image>("tail", Place::BottomLeft({-60, 60}, Vec2(72)), "ui/frames/bubble_tail");
    return bubble.Add<Label>("description", Place::Fill(36, 24, 32, 32), Theme::BODY.Left().Colored(Theme::INK));
}

// Returns the note and not its card, so whoever shows or hides the whole card has to go through
// the note's parent().
IconLabel& AddPremiumNote(Widget& body) {
    auto& card = body.Add<Image>("premium", Place::Bottom(SECOND_ROW, Theme::TOUCH), "ui/frames/card_highlighted");
    return card.Add<IconLabel>("note", Place::Fill(Theme::MARGIN), TextStyle{.size = 38}, "ui/icons/crown");
}

} // namespace

// The doubling button and the premium note occupy the same row. That works because Init activates
// the button only below premium level 1 and the note only from level 1 up.
ResumeGameWindow::ResumeGameWindow()
    : PopupWindow({.titleKey = "ResumeGame.Title", .placement = Dialog(FRAME_HEIGHT)}),
      timePassedText_(body().Add<Label>("time", Place::Top(0, 72), Theme::RATE.Sized(36).Colored(Theme::HOLOGRAM))),
      robot_(body().Add<RobotView>("robot", Place::TopLeft({-16, 72}, RobotView::SIZE))),
      description_(AddSpeech(body())), moneyText_(AddEarnings(body(), Currency::Money)),
      scienceText_(AddEarnings(body(), Currency::Research)),
      showAds2xButton_(
          body().Add<SimpleButton>("double", Place::BottomCenter(SECOND_ROW, {BUTTON_WIDTH, Theme::TOUCH}), "green")),
      premium_(AddPremiumNote(body())),
      okButton_(body().Add<SimpleButton>("ok", Place::BottomCenter(0, {BUTTON_WIDTH, Theme::TOUCH}))) {
    showAds2xButton_.Icon("ui/icons/ad").Caption("ResumeGame.Double").OnClick([this] { OnX2Click(); });
    // No caption is set here; ShowAsLoss supplies it, so it must run before the dialog is read.
    okButton_.OnClick([this] { OnOkClick(); });
}

// A loss is neither cheered nor collected.
void ResumeGameWindow::ShowAsLoss(bool isLoss) {
    // Init decides on a loss by money alone, so a drop in science by itself still gets the
    // cheering pose.
    robot_.SetPose(isLoss ? RobotView::Pose::Worried : RobotView::Pose::Cheer);
    okButton_.Caption(isLoss ? "Button.OK" : "ResumeGame.Collect");
}

// Without the offer or the premium note above Collect, the frame closes up over their row.
void ResumeGameWindow::FitRows() {
    // Reads the active flags, so it must follow the calls that set them. Neither is active for a
    // player without premium who gained nothing, and the frame then loses exactly one row.
    const bool hasSecondRow = showAds2xButton_.isActive() || premium_.parent()->isActive();
    frame().SetHeight(FRAME_HEIGHT - (hasSecondRow ? 0 : SECOND_ROW));
}

} // namespace corvanta
