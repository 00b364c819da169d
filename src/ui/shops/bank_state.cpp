#include "ui/shops/bank_state.h"

#include "data/iap_goods.h"
#include "data/settings.h"
#include "services/localization/localization.h"
#include "services/store/iaps.h"
#include "simulation/map_logic.h"

namespace corvanta {
namespace {

using enum SkinButtonState;

struct Deal {
    const char* product;
    int discount = 0;
};

Deal DealForSkin2(SkinButtonState skin2, bool isPremium) {
    return skin2 == NotBought && isPremium ? Deal{IAPGoods::skin2_discount1, 50} : Deal{IAPGoods::skin2};
}

Deal DealForSkin3(SkinButtonState skin2, SkinButtonState skin3, bool isPremium) {
    if (skin3 == NotBought && skin2 != NotBought)
        return {IAPGoods::skin3_discount2, 66};
    if (skin3 == NotBought && isPremium)
        return {IAPGoods::skin3_discount1, 33};
    return {IAPGoods::skin3};
}

/// A card whose product the store does not offer stays as it was.
void Offer(BankSkinButton& card, Deal deal, SkinButtonState state) {
    if (Iaps::GetProduct(deal.product))
        card.Init(deal.product, deal.discount, state);
}

std::string Bonus(std::string_view key, float multiplier) {
    return Localization::GetWithAddedPercent(key, (multiplier - 1) * 100);
}

} // namespace

void BankSkinButton::Init(std::string productName, int discount, SkinButtonState state) {
    billingButton_.Init(std::move(productName));
    discountBadge_.SetDiscount(discount);
    SetSkinState(state);
}

void BankSkinButton::SetSkinState(SkinButtonState state) {
    boughtImage_.SetActive(state != NotBought);
    notBoughtImage_.SetActive(state == NotBought);
    billingButton_.SetActive(state == NotBought);
    greenButton_.SetActive(state == Bought);
    greyButton_.SetActive(state == Active);
    SetHighlighted(state == Active);
}

void BankState::OnEntered() {
    MapDerivedState::OnEntered();
    window().premium.details().SetText(Bonus("Bank.Bonus.Vip0", Settings::PREMIUM_MOD_1));
    window().button1.details().SetText(Localization::Localize("Bank.BaseSkin"));
    window().button2.details().SetText(Bonus("Bank.Bonus.Vip1", Settings::PREMIUM_MOD_2));
    window().button3.details().SetText(Bonus("Bank.Bonus.Vip2", Settings::PREMIUM_MOD_3));
    UpdateButtons();

    listener_ = Logic().CreateEconomicListener();
    listener_.AddAnyCurrentSkinListener(this);
    listener_.AddAnyPremiumAccountListener(this);
    Analytics::StoreOpened(Analytics::StoreId::Bank);
}

void BankState::Exit() {
    listener_.Reset();
    MapDerivedState::Exit();
}

SkinButtonState BankState::GetSkinState(SkinType skin) {
    return skin == Logic().GetCurrentSkin() ? Active : Logic().IsSkinBought(skin) ? Bought : NotBought;
}

void BankState::OnSetSkin(SkinType type) {
    if (GetSkinState(type) == Bought)
        Logic().PlayerSetCurrentSkin(type);
}

void BankState::UpdateButtons() {
    const bool isPremium = Logic().IsPremiumActive();
    const SkinButtonState skin2 = GetSkinState(SkinType::Skin2);
    const SkinButtonState skin3 = GetSkinState(SkinType::Skin3);
    window().button1.SetSkinState(GetSkinState(SkinType::Skin1));
    Offer(window().button2, DealForSkin2(skin2, isPremium), skin2);
    Offer(window().button3, DealForSkin3(skin2, skin3, isPremium), skin3);
    Offer(window().premium, {IAPGoods::premium}, isPremium ? Active : NotBought);
}

} // namespace corvanta
