// The shop: the premium account and the three skins. Each is a step up in production, so the higher ones cost less to
// a player who owns a lower one. It is also where a bought skin is put on.
#pragma once

#include "ui/shops/shop_widgets.h"
#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

enum class SkinButtonState { Active, Bought, NotBought };

struct SkinDeal {
    const char* product;
    int discount = 0;
};

class BankSkinButton final : public OfferCard {
public:
    /// Without a skin it is the card of the premium account.
    BankSkinButton(const Look& look, std::optional<SkinType> skin, Analytics::StoreId store = Analytics::StoreId::Bank);

    void Init(std::string productName, int discount, SkinButtonState state);
    void SetSkinState(SkinButtonState state);

    /// As Init, except that a card whose product the store does not offer stays as it was.
    void Offer(SkinDeal deal, SkinButtonState state);

    /// Describes what a multiplier of production adds.
    void SetBonus(std::string_view key, float multiplier);

private:
    BillingButton& billingButton_;
    SimpleButton& greenButton_;
    Widget& greyButton_;
    DiscountBadge& discountBadge_;
    Image& boughtImage_;
    Image& notBoughtImage_;
};

class BankWindow final : public PopupWindow {
public:
    BankWindow();

    BankSkinButton& premium;
    BankSkinButton& button1;
    BankSkinButton& button2;
    BankSkinButton& button3;
};

class BankState;
class BankUI final : public ScreenUI<BankState, BankWindow> {};

class BankState final : public MapDerivedState<BankUI>,
                        public IAnyCurrentSkinListener,
                        public IAnyPremiumAccountListener {
public:
    using MapDerivedState::MapDerivedState;

    void Exit() override;

    static SkinButtonState GetSkinState(SkinType skin);
    static SkinDeal DealForSkin2();
    static SkinDeal DealForSkin3();
    static void OnSetSkin(SkinType type);

    void OnAnyCurrentSkin(EconomicEntity, SkinType) override { UpdateButtons(); }
    void OnAnyPremiumAccount(EconomicEntity, int) override { UpdateButtons(); }

private:
    void OnEntered() override;
    void UpdateButtons();

    ScopedEntity<EconomicEntity> listener_;
};

} // namespace corvanta
