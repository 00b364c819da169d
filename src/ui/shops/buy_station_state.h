// The purchase of a station: for money, or in the store, where it also outlasts an ascension. The further its price
// lies beyond the most money the player has ever held, the higher its tier in the store and the smaller the discount.
// Station 1 is sold in the store alone.
#pragma once

#include "tutorial/tutorial_state.h"
#include "ui/shops/shop_widgets.h"
#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/tutorial_arrow.h"

namespace corvanta {

class BuyStationWindow final : public PopupWindow {
public:
    BuyStationWindow();

    /// `discount` is a fraction of the full price.
    void Init(bool isSoftStation, const std::optional<Product>& product, EngNotation dataCost, float discount);
    void Hide() override { hardButton_.Deinit(); }

    void CheckState(EngNotation playerMoney) { UpdateState(playerMoney >= cost_); }
    void UpdateState(bool isActive) { buyStationSoftButton_.SetEnabled1(isActive); }

    /// At the price in money, or at the way out where there is none.
    void PointAtBuy(bool show);
    void PointAtClose(bool show);

private:
    void ShowSoftOffer(bool show);

    Label& descriptionText_;
    Widget& prices_;
    SimpleButton& buyStationSoftButton_;
    Widget& orText_;
    BillingButton& hardButton_;
    DiscountBadge& discountBadge_;
    OfferCard& buyAllCard_;
    BillingButton& buyAllButton_;
    TutorialArrow& tutorialArrow_;
    EngNotation cost_;
};

class BuyStationState;
class BuyStationUI final : public ScreenUI<BuyStationState, BuyStationWindow> {};

class BuyStationState final : public MapDerivedState<BuyStationUI>, public ITutorialState, public IAnyMoneyListener {
public:
    using MapDerivedState::MapDerivedState;

    /// The station that the next visit offers, by its index in the level.
    int stationId = 0;

    /// The price tier, 0 to 3, for a difference of decimal exponents.
    static int GetDif(int dif) { return dif < 7 ? 0 : dif <= 12 ? 1 : dif <= 15 ? 2 : 3; }

    void Exit() override;
    void OnSoftBuyClick();
    void OnAnyMoney(EconomicEntity entity, EngNotation value, EngNotation max) override;

    // The robot asks for a purchase here, and for nothing else.
    void SetTutorialBuyStation(Text, Text, Text, bool show) override { window().PointAtBuy(show); }
    void SetTutorialResearch(Text, Text, Text, Text, bool show) override { window().PointAtClose(show); }
    void SetTutorialUpgrade(Text, Text, Text, Text, bool show) override { window().PointAtClose(show); }
    void SetTutorialBuild(Text, Text, Text, Text, bool show) override { window().PointAtClose(show); }
    void SetTutorialSellEnergy(Text, Text, Text, bool show) override { window().PointAtClose(show); }
    void SetTutorialWindow(Text, Text, Text, Text, bool show) override { window().PointAtClose(show); }
    void SetTutorialSendEngineer(Text, Text, Text, bool show) override { window().PointAtClose(show); }
    void SetTutorialDestroyObstacle(Text, Text, Text, bool show) override { window().PointAtClose(show); }
    void SetTutorialRefillShip(Text, Text, Text, bool show) override { window().PointAtClose(show); }

private:
    void OnEntered() override;

    ScopedEntity<EconomicEntity> listener_;
    TutorialState tutorial_;
};

} // namespace corvanta
