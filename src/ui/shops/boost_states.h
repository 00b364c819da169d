// The two offers that raise production. Bank2 is the offices' upgrade: a few per cent for good for every ad, with a
// wait between two. Bank3 is the timed boost of all buildings, a small one for an ad or a large one from the store;
// neither can be had while one runs.
#pragma once

#include "services/ads/ad_rewarded_state.h"
#include "simulation/map_logic_info.h"
#include "ui/shops/shop_widgets.h"
#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/reward_fx.h"

namespace corvanta {

class Bank2Window final : public PopupWindow, public IAdWindow {
public:
    Bank2Window();

    void Init(const IMapLogicInfo& logic, EconomicEntity economicEntity, float mult);
    void UpdateCurrentUpgrades(float multiplier);
    void UpdateAdButton(bool isReady) override { button_.SetEnabled2(isReady); }
    void ShowReward();

private:
    void Update() override;

    Label& buttonPercentText_;
    Label& descText_;
    Label& currentImprovesText_;
    AdButton& button_;
    Cooldown& timerText_;
    RewardFx& rewardFx_;
    Handle<const IMapLogicInfo> logic_;
    EconomicEntity entity_;
};

class Bank2State;
class Bank2UI final : public ScreenUI<Bank2State, Bank2Window> {};

class Bank2State final : public MapDerivedState<Bank2UI>, public IAnyOfficesProductionMultiplierListener {
public:
    using MapDerivedState::MapDerivedState;

    void Exit() override;
    void OnOfficesUpgradeClick() { ad_.ShowAd(); }
    void OnAnyOfficesProductionMultiplier(EconomicEntity entity, float multiplier) override;

private:
    void OnEntered() override;

    ScopedEntity<EconomicEntity> listener_;
    AdRewardedState ad_{Ads::UPGRADE_OFFICES_AD};
};

class Bank3Window final : public PopupWindow, public IAdWindow {
public:
    Bank3Window();

    void Init(const IMapLogicInfo& logic, EconomicEntity buildingsBoostEntity);
    void UpdateAdButton(bool isReady) override;
    void ShowReward() { rewardFx_.ShowDoubling(); }

private:
    void Update() override;

    Label& invitation_; ///< Gives way to `activated_` while a boost runs.
    Widget& activated_;
    Label& activatedProductivityText_;
    Label& activatedTimer_;
    OfferCard& cardAds_;
    OfferCard& cardInapp_;
    AdButton& buttonAds_;
    BillingButton& buttonInapp_;
    Cooldown& timerTextAds_;
    Cooldown& timerTextInapp_;
    RewardFx& rewardFx_;
    Handle<const IMapLogicInfo> logic_;
    EconomicEntity boostEntity_;
    bool adReady_ = false;
};

class Bank3State;
class Bank3UI final : public ScreenUI<Bank3State, Bank3Window> {};

class Bank3State final : public MapDerivedState<Bank3UI> {
public:
    using MapDerivedState::MapDerivedState;

    void Exit() override;
    void ShowAdsClick() { ad_.ShowAd(); }

private:
    void OnEntered() override;

    AdRewardedState ad_{Ads::BUILDINGS_BOOST_AD};
};

} // namespace corvanta
