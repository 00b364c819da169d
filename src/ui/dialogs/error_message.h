// The overlay that says something went wrong. It stands outside the state machine, so it can open at any moment.
#pragma once

#include "base/service.h"
#include "ui/widgets/popup_window.h"

#include <functional>

namespace corvanta {

class ErrorMessageWindow final : public PopupWindow {
public:
    ErrorMessageWindow();

    void SetTexts(std::string caption, std::string description);

    /// From now on closing the window ends the game, with the description as the reason.
    void EndTheGameOnClose(std::string button);

    /// What closing the message tries again, instead of the save.
    void SetRetry(std::function<void()> retry) { retry_ = std::move(retry); }

private:
    /// Tries again what failed: unless told otherwise the save, since a failed save is what usually opens it.
    void OnCloseClick() override;

    Label& descriptionText_;
    SimpleButton& okButton_;
    bool endsTheGame_ = false;
    std::function<void()> retry_;
};

class ErrorMessageSimpleUI final : public Widget, public Service<ErrorMessageSimpleUI> {
public:
    ErrorMessageSimpleUI();

    /// A message that is open already only changes its texts, and keeps what it is to try again unless given `retry`.
    static void Show(std::string title, std::string text, std::function<void()> retry = {});

    /// For a failure that the game cannot go on from: the button ends the game.
    static void ShowFatal(std::string title, std::string text, std::string button);

private:
    ErrorMessageWindow& window_;
};

} // namespace corvanta
