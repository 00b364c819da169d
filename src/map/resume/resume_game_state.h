// The dialog that tells a returning player what was earned meanwhile. An ad pays the earnings a second time; a premium
// player is reminded of the bonus instead.
#pragma once

#include "base/date_time.h"
#include "data/eng_notation.h"
#include "services/ads/ad_rewarded_state.h"
#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/reward_fx.h"

namespace corvanta {

class ResumeGameState;
class RobotView;

class ResumeGameWindow final : public PopupWindow, public IAdWindow {
public:
    ResumeGameWindow();

    void Init(TimeSpan spentTime, EngNotation money, EngNotation science, int premiumLevel);
    void UpdateAdButton(bool adIsReady) override { showAds2xButton_.SetEnabled1(adIsReady); }

private:
    void OnOkClick();
    void OnX2Click();
    void ShowAsLoss(bool isLoss);
    void FitRows();

    Label& timePassedText_;
    RobotView& robot_;
    Label& description_;
    Label& moneyText_;
    Label& scienceText_;
    SimpleButton& showAds2xButton_;
    IconLabel& premium_;
    SimpleButton& okButton_;
};

class ResumeGameUI final : public ScreenUI<ResumeGameState, ResumeGameWindow> {
public:
    /// It plays on after the window has closed.
    void ShowDoubling() { rewardFx_.ShowDoubling(); }

private:
    RewardFx& rewardFx_ = Add<RewardFx>("reward");
};

class ResumeGameState final : public GameState<ResumeGameUI> {
public:
    using GameState::GameState;

    TimeSpan spentTime{};
    EngNotation money;
    EngNotation science;

    void Exit() override;

    void OnOkClick() { Close(); }
    void OnX2Click() { ad_.ShowAd(); }

private:
    void OnEntered() override;
    void AdReward();

    AdRewardedState ad_{Ads::RESUME_GAME_AD};
};

} // namespace corvanta
