// Asks for up to five stars. Four or five lead to the game's store page; fewer become a mail to the support. The player
// counts as asked, whatever the answer, once the dialog has been on the screen.
#pragma once

#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

class RateGameWindow final : public PopupWindow {
public:
    RateGameWindow();

    void Show() override;

private:
    static constexpr int STARS = 5;

    Routine coroStars();
    void FillStars(int count);
    void OnStarClicked(int n);
    void OnRateButtonClick();

    SimpleButton& rateButton_;
    std::array<Button*, STARS> buttons_{};
    std::array<Image*, STARS> starImages_{};
    int selectedStars_ = 0; ///< The index of the chosen star.
};

class RateGameState;
class RateGameUI final : public ScreenUI<RateGameState, RateGameWindow> {};

class RateGameState final : public MapDerivedState<RateGameUI> {
public:
    using MapDerivedState::MapDerivedState;

    void OnRateGame(int stars);

private:
    void OnEntered() override;
    Routine NoteAsked();
};

} // namespace corvanta
