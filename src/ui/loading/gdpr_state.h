// The consent dialog. It is asked once for each version of the game, and has no way out but to accept.
#pragma once

#include "engine/input/pointer_events.h"
#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

class GDPRWindow final : public PopupWindow {
public:
    GDPRWindow();

    /// Makes the words between two `tag`s an underlined link. A text without such a pair stays as it is.
    static std::string wrap(std::string_view tag, std::string txt, std::string_view url);

    void Show() override;

private:
    void OnPointerClick(const PointerEvent& eventData);
    void OnAcceptButtonClick();

    Label& textLine1_;
};

class GDPRState;
class GDPRUI final : public ScreenUI<GDPRState, GDPRWindow> {};

class GDPRState final : public MapDerivedState<GDPRUI> {
public:
    using MapDerivedState::MapDerivedState;

    /// Pushes the dialog unless this version's has been accepted, and says whether it did.
    static bool Show();

    void OnAccept();

private:
    void OnEntered() override;
};

} // namespace corvanta
