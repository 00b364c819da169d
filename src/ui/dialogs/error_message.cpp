#include "ui/dialogs/error_message.h"

#include "simulation/map_logic.h"

namespace corvanta {

ErrorMessageWindow::ErrorMessageWindow()
    : PopupWindow({.placement = Dialog(860), .titlePlate = "ui/frames/title_red"}),
      descriptionText_(body().Add<Label>("description", Place::Fill(Theme::MARGIN, 310, Theme::MARGIN, 140),
                                         Theme::BODY.Literal().ShrinkingTo(0.5f))) {
    body().Add<Image>("robot", Place::Top(0, 300), "ui/characters/robot_worried");

    // Not a localized text: the overlay also has to say that the texts could not be read.
    body().Add<SimpleButton>("ok", Place::BottomCenter(0, Theme::WIDE_BUTTON)).Text("OK").OnClick([this] {
        OnCloseClick();
    });
}

void ErrorMessageWindow::SetTexts(std::string caption, std::string description) {
    title().SetText(std::move(caption));
    descriptionText_.SetText(std::move(description));
}

void ErrorMessageWindow::OnCloseClick() {
    AboutToHide();
    SetActive(false);
    if (MapLogic* logic = States::Instance().Logic())
        logic->addSaveGame();
}

ErrorMessageSimpleUI::ErrorMessageSimpleUI() : window_(Add<ErrorMessageWindow>("window")) { window_.SetActive(false); }

void ErrorMessageSimpleUI::Show(std::string title, std::string text) {
    ErrorMessageWindow& window = Instance().window_;
    window.SetTexts(std::move(title), std::move(text));
    window.SetActive(true);
}

} // namespace corvanta
