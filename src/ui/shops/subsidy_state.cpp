/*
 * Offers money or science worth a span of production, once for an ad and three times through the
 * store. Entering builds the four offers and fills the window, and only then creates the ad
 * object, whose callback pays through AdReward. The ad's offer stays in the state until then, so
 * the window, the reward effect and the payment share one amount. Leaving drops the ad object and
 * tells the map which kind of offer has closed.
 */
#include "ui/shops/subsidy_state.h"

#include "base/log.h"
#include "base/random.h"
#include "data/iap_goods.h"
#include "services/global.h"
#include "services/localization/localization.h"
#include "simulation/map_logic.h"
#include "ui/states/map_screen.h"

namespace corvanta {
namespace {

constexpr int AD_MINUTES = 5;
constexpr float HOUR = 3600;
constexpr float DAY = 24 * HOUR;
constexpr float WEEK = 7 * DAY;

constexpr float CLOSE_DELAY_SECONDS = 2;
constexpr float CLOSE_FADE_SECONDS = 0.2f;

const AssetReference& IconOf(const OfferItem& item) {
    return item.science ? Global::Instance().scienceIcon : Global::Instance().moneyIcon;
}

void ShowAmount(IconLabel& amount, const OfferItem& item, std::string_view prefix) {
    amount.SetIcon(IconOf(item));
    amount.SetText(fmt::format("{}{}", prefix, item.reward.ToString()));
    amount.label().SetColor(Theme::ColorOf(item.science ? Currency::Research : Currency::Money));
}

// Only logs; a negative offer is still shown.
void CheckReward(std::string_view name, const OfferItem& item) {
    if (item.reward < 0.0)
        Log::Error("negative {} offer {}", name, item.reward.ToString());
}

} // namespace

void OfferInappButton::init(const OfferItem& item) {
    title().SetText(item.durationText);
    // For science at size 2 this gives ui/shop/science_2.
    picture().SetPicture(fmt::format("ui/shop/{}_{}", item.science ? "science" : "money", size_));
    ShowAmount(reward_, item, "+");
    billingButton_.Init(item.productID);
}

void SubsidyWindow::Init(const OfferItem& ad, const OfferItem& rew1, const OfferItem& rew2, const OfferItem& rew3) {
    Log::Info("SubsidyWindow init, science:{}", ad.science ? "True" : "False");
    CheckReward("ad", ad);
    CheckReward("rew1", rew1);
    CheckReward("rew2", rew2);
    CheckReward("rew3", rew3);

    const bool isMan = Random::Range(0, 2) == 0;
    manImage_.SetActive(isMan);
    womanImage_.SetActive(!isMan);
    descText_.SetText(Localization::LocalizeAndReplace("Offer.Description", "{min}", ad.durationText));
    ShowAmount(moneyText_, ad, "");
    offerButton1_.init(rew1);
    offerButton2_.init(rew2);
    offerButton3_.init(rew3);
}

void SubsidyWindow::ShowReward(const OfferItem& item) {
    rewardFx_.ShowReward(IconOf(item), "+" + item.reward.ToString());
}

// Both ways out are hidden at once, stay away for two seconds and then fade in over 0.2. The alpha
// is reset on each run, so the fade starts from nothing every time. The array lives in the
// coroutine's frame and so survives the wait.
Routine SubsidyWindow::RevealCloseButtons() {
    const std::array<Widget*, 2> buttons{&closeButton(), &closeButton2_};
    for (Widget* button : buttons) {
        button->SetActive(false);
        button->SetAlpha(0);
    }
    co_await Seconds(CLOSE_DELAY_SECONDS);
    for (Widget* button : buttons) {
        button->SetActive(true);
        Animate(Tween::Fade(*button, 1, CLOSE_FADE_SECONDS));
    }
}

void SubsidyState::OnEntered() {
    using namespace IAPGoods;

    GameState::OnEntered();
    // Restores the flag that AdReward clears, so each visit allows one ad. The button's other flag
    // follows the ad's readiness through UpdateAdButton.
    window().setAdButtonState(true);
    // 300 seconds of production. The text is the bare number, because it replaces {min} within a
    // sentence, while the store offers carry whole titles for their cards.
    adOffer_ = MakeOffer(AD_MINUTES * 60, std::to_string(AD_MINUTES));
    window().Init(adOffer_, MakeOffer(HOUR, States::Localize("Offer.1hour"), science ? offer_science_1 : offer_money_1),
                  MakeOffer(DAY, States::Localize("Offer.1day"), science ? offer_science_2 : offer_money_2),
                  MakeOffer(WEEK, States::Localize("Offer.1week"), science ? offer_science_3 : offer_money_3));
    ad_.emplace(science ? Ads::OFFER_SCIENCE : Ads::OFFER_MONEY).Init(window(), [this] { AdReward(); });
}

void SubsidyState::Exit() {
    // The ad object's callback points into this state, so it goes before the base class leaves.
    // From here until the next entry, OnAdClick has no object to call.
    ad_.reset();
    GameState::Exit();
    if (science)
        IMapScreen::Instance().ScienceOfferClosed();
    else
        IMapScreen::Instance().MoneyOfferClosed();
}

OfferItem SubsidyState::MakeOffer(float seconds, std::string durationText, std::string productID) const {
    return {.science = science,
            .productID = std::move(productID),
            .durationText = std::move(durationText),
            .reward = science ? Logic().getScienceOfferReward(seconds) : Logic().getMoneyOfferReward(seconds)};
}

// The button is disabled before anything is paid. The kind comes from the stored offer and not
// from the public flag, so it matches the amount; the other currency receives zero.
void SubsidyState::AdReward() {
    window().setAdButtonState(false);
    window().ShowReward(adOffer_);
    if (adOffer_.science)
        Logic().PlayerSubsidy(EngNotation::zero, adOffer_.reward);
    else
        Logic().PlayerSubsidy(adOffer_.reward, EngNotation::zero);
}

} // namespace corvanta
