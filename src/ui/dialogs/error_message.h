// The overlay that says something went wrong. It stands outside the state machine, so it can open at any moment.
#pragma once

#include "base/service.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

class ErrorMessageWindow final : public PopupWindow {
public:
    ErrorMessageWindow();

    void SetTexts(std::string caption, std::string description);

    /// From now on closing the window ends the game, with the description as the reason.
    void EndTheGameOnClose(std::string button);

private:
    /// Also tries to save again, since a failed save is what usually opens it.
    void OnCloseClick() override;

    Label& descriptionText_;
    SimpleButton& okButton_;
    bool endsTheGame_ = false;
};

class ErrorMessageSimpleUI final : public Widget, public Service<ErrorMessageSimpleUI> {
public:
    ErrorMessageSimpleUI();

    static void Show(std::string title, std::string text);

    /// For a failure that the game cannot go on from: the button ends the game.
    static void ShowFatal(std::string title, std::string text, std::string button);

private:
    ErrorMessageWindow& window_;
};

} // namespace corvanta
