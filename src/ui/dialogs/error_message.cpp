#include "ui/dialogs/error_message.h"

#include "engine/engine.h"
#include "simulation/map_logic.h"

namespace corvanta {

ErrorMessageWindow::ErrorMessageWindow()
    : PopupWindow({.placement = Dialog(860), .titlePlate = "ui/frames/title_red"}),
      descriptionText_(body().Add<Label>("description", Place::Fill(Theme::MARGIN, 310, Theme::MARGIN, 140),
                                         Theme::BODY.Literal().ShrinkingTo(0.5f))),
      okButton_(body().Add<SimpleButton>("ok", Place::BottomCenter(0, Theme::WIDE_BUTTON))) {
    body().Add<Image>("robot", Place::Top(0, 300), "ui/characters/robot_worried");

    // "OK" reads alike in every language of the game; a failure that ends the game names its button in words.
    okButton_.Text("OK").OnClick([this] { OnCloseClick(); });
}

void ErrorMessageWindow::SetTexts(std::string caption, std::string description) {
    title().SetText(std::move(caption));
    descriptionText_.SetText(std::move(description));
}

void ErrorMessageWindow::EndTheGameOnClose(std::string button) {
    endsTheGame_ = true;
    okButton_.Text(std::move(button));
}

void ErrorMessageWindow::OnCloseClick() {
    // The window stays: the screen behind it would only stand still.
    if (endsTheGame_)
        return Engine::Instance().Fail(descriptionText_.text());
    AboutToHide();
    SetActive(false);
    // Taken out first: trying again may open the message again, with a retry of its own.
    if (const std::function<void()> retry = std::exchange(retry_, nullptr))
        return retry();
    if (MapLogic* logic = States::Instance().Logic())
        logic->addSaveGame();
}

ErrorMessageSimpleUI::ErrorMessageSimpleUI() : window_(Add<ErrorMessageWindow>("window")) { window_.SetActive(false); }

void ErrorMessageSimpleUI::Show(std::string title, std::string text, std::function<void()> retry) {
    ErrorMessageWindow& window = Instance().window_;
    window.SetTexts(std::move(title), std::move(text));
    if (retry)
        window.SetRetry(std::move(retry));
    window.SetActive(true);
}

void ErrorMessageSimpleUI::ShowFatal(std::string title, std::string text, std::string button) {
    Show(std::move(title), std::move(text));
    Instance().window_.EndTheGameOnClose(std::move(button));
}

} // namespace corvanta
