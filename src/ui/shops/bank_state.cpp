/*
 * Chooses for each card of the shop which product it sells and which button it shows. The state
 * derives both from the simulation, and UpdateButtons applies them on entry and again whenever a
 * listener reports a change of skin or premium account. The choice is static and reads only the
 * simulation, so it needs no open window.
 */
#include "ui/shops/bank_state.h"

#include "data/iap_goods.h"
#include "data/settings.h"
#include "services/localization/localization.h"
#include "services/store/iaps.h"
#include "simulation/map_logic.h"

namespace corvanta {

using enum SkinButtonState;

void BankSkinButton::Init(std::string productName, int discount, SkinButtonState state) {
    billingButton_.Init(std::move(productName));
    discountBadge_.SetDiscount(discount);
    SetSkinState(state);
}

// Exactly one of the three buttons shows for any state. The bought image serves a skin that is
// owned, worn or not.
void BankSkinButton::SetSkinState(SkinButtonState state) {
    boughtImage_.SetActive(state != NotBought);
    notBoughtImage_.SetActive(state == NotBought);
    billingButton_.SetActive(state == NotBought);
    greenButton_.SetActive(state == Bought);
    greyButton_.SetActive(state == Active);
    SetHighlighted(state == Active);
}

void BankSkinButton::Offer(SkinDeal deal, SkinButtonState state) {
    if (Iaps::GetProduct(deal.product))
        Init(deal.product, deal.discount, state);
}

void BankSkinButton::SetBonus(std::string_view key, float multiplier) {
    // Turns a multiplier into the percentage added: 1.5 becomes 50.
    details().SetText(Localization::GetWithAddedPercent(key, (multiplier - 1) * 100));
}

void BankState::OnEntered() {
    MapDerivedState::OnEntered();
    window().premium.SetBonus("Bank.Bonus.Vip0", Settings::PREMIUM_MOD_1);
    window().button1.details().SetText(Localization::Localize("Bank.BaseSkin"));
    window().button2.SetBonus("Bank.Bonus.Vip1", Settings::PREMIUM_MOD_2);
    window().button3.SetBonus("Bank.Bonus.Vip2", Settings::PREMIUM_MOD_3);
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
    // The worn skin is tested first, since asking about ownership first would report it as merely
    // Bought.
    return skin == Logic().GetCurrentSkin() ? Active : Logic().IsSkinBought(skin) ? Bought : NotBought;
}

SkinDeal BankState::DealForSkin2() {
    // The discount is for premium players who still lack the skin; an owner falls through to the
    // plain product.
    if (GetSkinState(SkinType::Skin2) == NotBought && Logic().IsPremiumActive())
        return {IAPGoods::skin2_discount1, 50};
    return {IAPGoods::skin2};
}

SkinDeal BankState::DealForSkin3() {
    const bool isOwned = GetSkinState(SkinType::Skin3) != NotBought;
    // Tested before premium so that the larger discount wins: a premium player who also owns Skin2
    // gets 66, not 33.
    if (!isOwned && GetSkinState(SkinType::Skin2) != NotBought)
        return {IAPGoods::skin3_discount2, 66};
    if (!isOwned && Logic().IsPremiumActive())
        return {IAPGoods::skin3_discount1, 33};
    return {IAPGoods::skin3};
}

void BankState::OnSetSkin(SkinType type) {
    // Ignores a skin that is not owned as well as the one already worn, so neither sends a
    // command.
    if (GetSkinState(type) == Bought)
        Logic().PlayerSetCurrentSkin(type);
}

void BankState::UpdateButtons() {
    // The base skin has no product to offer, so only its state is set.
    window().button1.SetSkinState(GetSkinState(SkinType::Skin1));
    window().button2.Offer(DealForSkin2(), GetSkinState(SkinType::Skin2));
    window().button3.Offer(DealForSkin3(), GetSkinState(SkinType::Skin3));
    window().premium.Offer({IAPGoods::premium}, Logic().IsPremiumActive() ? Active : NotBought);
}

} // namespace corvanta
