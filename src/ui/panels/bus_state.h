// The panel over the map in which the player builds, researches and upgrades. It is a frame that pushes one of its
// three tabs on top of itself, and closes when that tab does. Its closing by the player is the moment to ask for a
// rating or to show an ad; a switch of the whole screen, such as an ascension, takes it down without either.
#pragma once

#include "ui/lists/smart_list.h"
#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/tutorial_arrow.h"

namespace corvanta {

/// An arrow along the list and a hand that swipes, for an entry that is out of sight.
class SwipeHint final : public Widget {
public:
    SwipeHint();

    /// At the upper or the lower edge of a list that lies at `area` on the screen.
    void Show(const Rect& area, bool isAbove);

private:
    TutorialArrow& arrow_;
    Widget& hand_;
};

/// The frame. The tabs' UIs lie in its body, so that they come and go with it.
class BusWindow final : public PopupWindow {
public:
    BusWindow();

    OrientationTrigger& orientationTrigger() const { return orientationTrigger_; }

    void SetTitle(std::string_view key);

    void PointAtClose(bool show);

    /// Points at an entry of the list, or shows which way to swipe for it. Without an entry it shows nothing.
    void UpdateBuildingTutorialArrow(std::optional<ItemPosition> entry, const ScrollView& scroll);

    /// A tab calls it while its entries are still there to be pictured.
    void FadeAway() { PopupWindow::AboutToHide(); }
    void AboutToHide() override {}

private:
    void OnEnable() override;
    void OnCloseClick() override;

    OrientationTrigger& orientationTrigger_;
    TutorialArrow& tutorialArrow_;
    SwipeHint& tutorialArrowSwipe_;
};

class BusState;
class BusUI final : public ScreenUI<BusState, BusWindow> {};

class BusState final : public GameState<BusUI> {
public:
    using GameState::GameState;

    /// The tab to push on entering or resuming.
    FSMState* current = nullptr;

    /// Set on every entry; a tab clears it when the player buys or chooses something.
    bool showAdsOnExit = true;

    /// Closes every screen above the map and opens the panel on a tab.
    static void Open(FSMState& tab);

private:
    void OnEntered() override;
    void Pause() override;
    void Resume() override;
    void Exit() override;

    void PushTabOrClose();
    bool tryShowRateUs();
};

} // namespace corvanta
