// The overlay that says something went wrong. It stands outside the state machine, so it can open at any moment.
#pragma once

#include "base/service.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

class ErrorMessageWindow final : public PopupWindow {
public:
    ErrorMessageWindow();

    void SetTexts(std::string caption, std::string description);

private:
    /// Also tries to save again, since a failed save is what usually opens it.
    void OnCloseClick() override;

    Label& descriptionText_;
};

class ErrorMessageSimpleUI final : public Widget, public Service<ErrorMessageSimpleUI> {
public:
    ErrorMessageSimpleUI();

    static void Show(std::string title, std::string text);

private:
    ErrorMessageWindow& window_;
};

} // namespace corvanta
