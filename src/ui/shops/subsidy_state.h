// The offer of a lump of money or science, worth a span of the current production: five minutes for an ad, once a
// visit, and an hour, a day or a week from the store. Leaving it tells the map to schedule the next such offer.
#pragma once

#include "services/ads/ad_rewarded_state.h"
#include "ui/shops/shop_widgets.h"
#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/reward_fx.h"

namespace corvanta {

class OfferInappButton final : public OfferCard {
public:
    /// The size, 1 to 3, chooses how large a heap the picture shows.
    explicit OfferInappButton(int size);

    void init(const OfferItem& item);

private:
    int size_;
    IconLabel& reward_;
    BillingButton& billingButton_;
};

class SubsidyWindow final : public PopupWindow, public IAdWindow {
public:
    SubsidyWindow();

    void Init(const OfferItem& ad, const OfferItem& rew1, const OfferItem& rew2, const OfferItem& rew3);
    void Show() override { StartRoutine(RevealCloseButtons()); }

    void UpdateAdButton(bool isReady) override { adButton_.SetEnabled1(isReady); }
    void setAdButtonState(bool enabled) { adButton_.SetEnabled2(enabled); }
    void ShowReward(const OfferItem& item);

private:
    Routine RevealCloseButtons();

    Image& manImage_;
    Image& womanImage_;
    Label& descText_;
    Widget& adCard_;
    IconLabel& moneyText_;
    AdButton& adButton_;
    OfferInappButton& offerButton1_;
    OfferInappButton& offerButton2_;
    OfferInappButton& offerButton3_;
    Button& closeButton2_;
    RewardFx& rewardFx_;
};

class SubsidyState;
class SubsidyUI final : public ScreenUI<SubsidyState, SubsidyWindow> {};

class SubsidyState final : public GameState<SubsidyUI> {
public:
    using GameState::GameState;

    /// What the next visit offers; otherwise money.
    bool science = true;

    void Exit() override;
    void OnAdClick() { ad_->ShowAd(); }

private:
    void OnEntered() override;
    OfferItem MakeOffer(float seconds, std::string durationText, std::string productID = {}) const;
    void AdReward();

    std::optional<AdRewardedState> ad_;
    OfferItem adOffer_; ///< The ad pays what it promised, however production has changed since.
};

} // namespace corvanta
