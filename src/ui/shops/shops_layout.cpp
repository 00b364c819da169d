// How the shop screens look.

#include "data/iap_goods.h"
#include "engine/animation/animator.h"
#include "ui/shops/bank_state.h"
#include "ui/shops/boost_states.h"
#include "ui/shops/buy_station_state.h"
#include "ui/shops/subsidy_state.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr auto BANK = Analytics::StoreId::Bank;
constexpr auto STATION = Analytics::StoreId::Station;

constexpr auto SHOP_PLATE = "ui/frames/title_amber";
// Dialog takes the height first, so this is passed as its second argument.
constexpr float FRAME_WIDTH = 1048;
constexpr float WIDE_CARD = 260;

/// One of several cards that share the body's width.
Placement CardPlace(int index, int count, float top, float height) {
    // The body is taken as 1048 - 96 = 952 wide. Three cards share 952 less two gaps, and index 2
    // starts after two cards and two gaps, so its right edge falls exactly on 952. A single card
    // gets the full 952.
    const float width = (FRAME_WIDTH - 96 - Theme::GAP * float(count - 1)) / float(count);
    return Place::TopLeft({float(index) * (width + Theme::GAP), top}, {width, height});
}

constexpr Vec2 BADGE{128, 58};

/// Over the corner of the button, where the station's window leaves it room.
DiscountBadge& AddDiscount(BillingButton& button) {
    // The negative offsets push the badge out past the button's top right corner, so that it
    // covers little of the button's face.
    return button.Add<DiscountBadge>("discount", Place::TopRight({-24, -34}, BADGE));
}

/// A skin card's words reach down to its button in some languages, so its badge sticks to the picture instead, far
/// enough in that it stays clear of the title while it tilts and swells.
DiscountBadge& AddDiscount(Showcase& picture) {
    return picture.Add<DiscountBadge>("discount", Place::TopRight({4, 16}, BADGE));
}

// ---- The bank

BankSkinButton& AddSkin(Widget& body, SkinType skin, Color hue) {
    // The skin's numeric value drives both place and naming: value 1 takes the middle of the three
    // columns and yields the card skin2, the picture ui/shop/skin_2 and the title key Bank.Skin2.
    // Renumbering the enum would move the cards and change their texts.
    const int index = static_cast<int>(skin);
    // Look keeps only a view of this address, so the string has to live until Add has returned.
    const std::string picture = fmt::format("ui/shop/skin_{}", index + 1);
    // The top of 370 clears what BankWindow puts above: the premium card down to 260 and the
    // description from 272 to 362.
    return body.Add<BankSkinButton>(fmt::format("skin{}", index + 1), CardPlace(index, 3, WIDE_CARD + 110, 680),
                                    OfferCard::Look{picture, hue, fmt::format("Bank.Skin{}", index + 1), 270}, skin);
}

// The mark fills the same action place as the card's buttons, but it is a plain image without a
// click handler.
Widget& AddActiveMark(OfferCard& card) {
    auto& mark = card.AddButton<Image>("active", "ui/frames/well");
    mark.Add<IconLabel>("legend", Place::Fill(16, 34, 16, 34), Theme::BUTTON.Sized(36).Colored(Theme::MONEY))
        .SetKey("Bank.Active");
    return mark;
}

// ---- The boosts

constexpr float BOOST_HEADER = 130;

// The picture spans 20 to 400 and the label starts at 350, so the number overlaps the picture's
// foot by 50. Only the label is returned, since its text is what changes later.
Label& AddOfficesPicture(Widget& body) {
    body.Add<Showcase>("showcase", Place::Top(20, 380), "ui/shop/multiplier", Theme::MONEY);
    return body.Add<Label>("percent", Place::Top(350, 110),
                           Theme::TITLE.Sized(96).Outlined(7, Theme::INK).Colored(Theme::MONEY));
}

Label& AddCurrentBonus(Widget& body) {
    return body.Add<Image>("current", Place::BottomCenter(160, {640, 72}), "ui/frames/pill_hologram")
        .Add<Label>("text", Place::Fill(32, 4, 32, 4), TextStyle{.size = 34, .color = Theme::HOLOGRAM});
}

// Index 0 is the left card and 1 the right. Both start a gap below the header strip, which
// Bank3Window fills with either its invitation or its ribbon.
OfferCard& AddBoost(Widget& body, std::string name, int index, std::string_view picture, Color hue) {
    auto& card =
        body.Add<OfferCard>(std::move(name), CardPlace(index, 2, BOOST_HEADER + Theme::GAP, 660),
                            OfferCard::Look{.picture = picture, .hue = hue, .pictureHeight = 320, .titleSize = 56});
    card.title().SetColor(hue);
    // Replaces the size of 32 that OfferCard gives its details with the theme's own body style.
    card.details().SetStyle(Theme::BODY);
    return card;
}

// ---- The subsidy

constexpr float SPEAKER_HEIGHT = 380;
constexpr float AD_CARD = 176;
// This comes to 640. The ad card ends at 556, and the heading over the offers runs from 568 to
// 632, which leaves 8 above the cards. A change to either height above moves the heading and the
// cards together.
constexpr float OFFERS_TOP = SPEAKER_HEIGHT + AD_CARD + 84;

Image& AddSpeaker(Widget& body, std::string name, std::string_view picture) {
    // It stands behind the card below, and rises from there.
    auto& speaker = body.Add<Image>(std::move(name), Place::TopLeft({0, 0}, {336, SPEAKER_HEIGHT + 12}), picture);
    // The swing is 6 at most, while the picture reaches 12 beyond the ad card's top edge at 380.
    // At least 6 therefore stay behind the card, and no gap opens beneath the figure.
    speaker.AddComponent<Animator>(
        AnimationClip{.length = 3, .loops = true, .tracks = {{"", Channel::Y, {{0, -6}, {1.5f, 0}, {3, -6}}}}});
    return speaker;
}

// The bubble starts at 380, to the right of the speaker's width of 336. Only the label is
// returned, for the window to fill at each visit.
Label& AddSpeech(Widget& body) {
    auto& bubble = body.Add<Image>("speech", Place::Top(20, 310).InsetX(380, 0), "ui/frames/bubble");
    // The tail runs from 322 to 394, so it overlaps both the speaker and the bubble by 14 and
    // joins the two.
    bubble.Add<Image>("tail", Place::BottomLeft({-58, 70}, Vec2(72)), "ui/frames/bubble_tail");
    return bubble.Add<Label>("text", Place::Fill(36, 20, 28, 32), Theme::BODY.Left().Colored(Theme::PANEL));
}

// Sizes count from 1 and columns from 0, so size 3 becomes the last of the three cards.
OfferInappButton& AddSubsidy(Widget& body, int size) {
    return body.Add<OfferInappButton>(fmt::format("offer{}", size), CardPlace(size - 1, 3, OFFERS_TOP, 500), size);
}

// ---- The station

constexpr float STATION_PICTURE = 400;
// This is both the height of the description and the amount by which ShowSoftOffer lengthens the
// frame, so the room added fits the text.
constexpr float STATION_DESCRIPTION = 130;
constexpr float STATION_FRAME = 1060;
constexpr Vec2 PRICE_BUTTON{380, Theme::TOUCH};

// The picture ends at 410 and the description runs from 420 to 550. In the shorter frame the
// description is hidden and the row of prices, placed from the bottom, moves up into that space.
Label& AddStationPicture(Widget& body) {
    body.Add<Showcase>("showcase", Place::Top(10, STATION_PICTURE), "ui/shop/station", Theme::HOLOGRAM);
    return body.Add<Label>("description", Place::Top(STATION_PICTURE + 20, STATION_DESCRIPTION, 40), Theme::BODY);
}

} // namespace

// The buy button, the use button and the active mark all occupy the card's one action place, and
// the check and the lock share a corner of the picture. The constructor therefore ends by setting
// a state, so that a card begins as not bought.
BankSkinButton::BankSkinButton(const Look& look, std::optional<SkinType> skin, Analytics::StoreId store)
    : OfferCard(look), billingButton_(AddButton<BillingButton>("buy", store)),
      greenButton_(AddButton<SimpleButton>("use", "green")), greyButton_(AddActiveMark(*this)),
      discountBadge_(AddDiscount(picture())),
      boughtImage_(picture().Add<Image>("bought", Place::BottomRight({8, 0}, Vec2(68)), "ui/icons/check_green")),
      notBoughtImage_(picture().Add<Image>("locked", Place::BottomRight({8, 0}, Vec2(68)), "ui/icons/lock")) {
    // The premium card passes no skin, so its use button gets neither caption nor action here. The
    // handler copies the skin, because the parameter is gone by the time of a click.
    if (skin)
        greenButton_.Caption("Bank.Use").OnClick([skin] { BankState::OnSetSkin(*skin); });
    SetSkinState(SkinButtonState::NotBought);
}

// The premium card has no picture height, which gives it the wide layout with the button at the
// side, while the skin cards below stand upright.
BankWindow::BankWindow()
    : PopupWindow({.titleKey = "Bank.Title", .placement = Dialog(1200, FRAME_WIDTH), .titlePlate = SHOP_PLATE}),
      premium(body().Add<BankSkinButton>("premium", Place::Top(0, WIDE_CARD),
                                         OfferCard::Look{"ui/shop/premium", Theme::ENERGY, "Bank.Premium"},
                                         std::nullopt)),
      button1(AddSkin(body(), SkinType::Skin1, Theme::SECONDARY)),
      button2(AddSkin(body(), SkinType::Skin2, Color::Hex(0xFFC27A))),
      button3(AddSkin(body(), SkinType::Skin3, Theme::HOLOGRAM)) {
    body().Add<LocalizedLabel>("description", Place::Top(WIDE_CARD + 12, 90), Theme::DESCRIPTION.Sized(34),
                               "Bank.Description");
}

// Cooldown::AddTo needs a finished button. Members are initialised in the order of their
// declaration, not of this list, so button_ has to be declared before timerText_.
Bank2Window::Bank2Window()
    : PopupWindow({.titleKey = "Bank2.Title", .placement = Dialog(1020, 900), .titlePlate = SHOP_PLATE}),
      buttonPercentText_(AddOfficesPicture(body())),
      descText_(body().Add<Label>("description", Place::Top(470, 160, Theme::MARGIN), Theme::BODY.Sized(40))),
      currentImprovesText_(AddCurrentBonus(body())),
      button_(body().Add<AdButton>("watch", Place::BottomCenter(8, {480, Theme::TOUCH}))),
      timerText_(Cooldown::AddTo(button_)), rewardFx_(Add<RewardFx>("reward")) {
    button_.enableGlow(Theme::HOLOGRAM);
    // The window holds no pointer to its state; the handler looks the state up at the moment of
    // the click.
    button_.OnClick([] { States::State<Bank2State>()->OnOfficesUpgradeClick(); });
}

// The effect repeats whatever the percent label says at this moment, so a new text must be set
// before the call to appear in it.
void Bank2Window::ShowReward() { rewardFx_.ShowReward("ui/icons/office_up", buttonPercentText_.text()); }

// The invitation (0 to 130) and the ribbon (12 to 120) lie in the same header strip, so they are
// alternatives and would overlap if shown together. Each button has its own cooldown, so one boost
// can run down while the other is still on offer.
Bank3Window::Bank3Window()
    : PopupWindow({.titleKey = "Bank3.Title", .placement = Dialog(960, FRAME_WIDTH), .titlePlate = SHOP_PLATE}),
      invitation_(body().Add<LocalizedLabel>("description", Place::Top(0, BOOST_HEADER, 60), Theme::BODY.Sized(40),
                                             "Bank3.Description")),
      activated_(body().Add<Image>("activated", Place::Top(12, 108), "ui/frames/ribbon")),
      activatedProductivityText_(
          activated_.Add<Label>("productivity", Place::Fill(96, 4, 280, 28), Theme::BUTTON.Sized(46).Left())),
      activatedTimer_(activated_.Add<Label>("timer", Place::Right(96, 170).InsetY(4, 28),
                                            Theme::BUTTON.Sized(46).Right().Colored(Theme::ENERGY))),
      cardAds_(AddBoost(body(), "ads", 0, "ui/effects/x2", Theme::MONEY)),
      cardInapp_(AddBoost(body(), "inapp", 1, "ui/shop/boost", Theme::SCIENCE)),
      buttonAds_(cardAds_.AddButton<AdButton>("watch")),
      buttonInapp_(cardInapp_.AddButton<BillingButton>("buy", BANK, IAPGoods::buildings_boost, "purple")),
      timerTextAds_(Cooldown::AddTo(buttonAds_)), timerTextInapp_(Cooldown::AddTo(buttonInapp_)),
      rewardFx_(Add<RewardFx>("reward")) {
    buttonAds_.enableGlow(Theme::HOLOGRAM);
    buttonInapp_.enableGlow(Theme::SCIENCE);
    buttonAds_.OnClick([] { States::State<Bank3State>()->ShowAdsClick(); });
}

// Title and picture are left blank here because init writes them for each offer. The details label
// serves as the place for the reward, an amount with its icon.
OfferInappButton::OfferInappButton(int size)
    : OfferCard({.hue = Theme::SECONDARY, .pictureHeight = 220}), size_(size),
      reward_(details().Add<IconLabel>("reward", Place::Top(4, 52), Theme::NAME.Sized(38))),
      billingButton_(AddButton<BillingButton>("buy", BANK)) {}

// Both speakers are built in the same spot, and Init shows one of them at each visit.
SubsidyWindow::SubsidyWindow()
    : PopupWindow(
          {.titleKey = "Offer.Title", .placement = Dialog(1380, FRAME_WIDTH).Moved(0, -40), .titlePlate = SHOP_PLATE}),
      manImage_(AddSpeaker(body(), "man", "ui/characters/trader")),
      womanImage_(AddSpeaker(body(), "woman", "ui/characters/scientist")), descText_(AddSpeech(body())),
      adCard_(body().Add<Image>("ad", Place::Top(SPEAKER_HEIGHT, AD_CARD), "ui/frames/card_highlighted")),
      moneyText_(adCard_.Add<IconLabel>("amount", Place::MiddleLeft(32, {460, 108}), Theme::COUNTER.Sized(68))),
      adButton_(adCard_.Add<AdButton>("watch", Place::MiddleRight(28, Theme::WIDE_BUTTON), "Button.Free")),
      offerButton1_(AddSubsidy(body(), 1)), offerButton2_(AddSubsidy(body(), 2)), offerButton3_(AddSubsidy(body(), 3)),
      closeButton2_(body().Add<Button>("decline", Place::BottomCenter(-22, Theme::WIDE_BUTTON))),
      rewardFx_(Add<RewardFx>("reward")) {
    body().Add<LocalizedLabel>("more", Place::Top(OFFERS_TOP - 72, 64), Theme::NAME.Colored(Theme::ENERGY),
                               "Offer.More");
    closeButton2_.Add<LocalizedLabel>("caption", Theme::DESCRIPTION.Sized(40), "Button.NoThanks");
    // Declining takes the same path as the close button in the frame.
    closeButton2_.OnClick([this] { OnCloseClick(); });
    adButton_.enableGlow(Theme::HOLOGRAM);
    adButton_.OnClick([] { States::State<SubsidyState>()->OnAdClick(); });
}

// Each reference is declared after the widget it hangs on: prices_ before its buttons, hardButton_
// before its badge. That order must hold, since members are initialised as declared. The buy-all
// button gets its product from Init, where the price test chooses between two.
BuyStationWindow::BuyStationWindow()
    : PopupWindow({.placement = Dialog(STATION_FRAME, FRAME_WIDTH), .titlePlate = SHOP_PLATE}),
      descriptionText_(AddStationPicture(body())),
      prices_(body().Add<Row>("prices", Place::Bottom(WIDE_CARD + 84, Theme::TOUCH), 12.f)),
      buyStationSoftButton_(prices_.Add<SimpleButton>("soft", Place::MiddleLeft(0, PRICE_BUTTON), "green")),
      orText_(prices_.Add<LocalizedLabel>("or", Place::Left(0, 110), Theme::DESCRIPTION.Sized(38), "BuyStation.Or")),
      hardButton_(prices_.Add<BillingButton>("hard", Place::MiddleLeft(0, PRICE_BUTTON), STATION)),
      discountBadge_(AddDiscount(hardButton_)),
      buyAllCard_(body().Add<OfferCard>("all", Place::Bottom(0, WIDE_CARD),
                                        OfferCard::Look{"ui/shop/stations_all", Theme::ENERGY, "Product.AllStations"})),
      buyAllButton_(buyAllCard_.AddButton<BillingButton>("buy", STATION, "", "purple")),
      tutorialArrow_(Add<TutorialArrow>("tutorialArrow")) {
    // The note hangs 6 to 50 below the store button. The row of prices stands 84 above the buy-all
    // card, so 34 remain free under the note.
    hardButton_.Add<LocalizedLabel>("forever", Place::Bottom(-50, 44), Theme::RATE.Colored(Theme::ENERGY),
                                    "BuyStation.Forever");
    buyAllCard_.SetHighlighted(true);
    buyStationSoftButton_.Icon(Theme::IconOf(Currency::Money)).OnClick([] {
        States::State<BuyStationState>()->OnSoftBuyClick();
    });
    // A click on either store button also closes the window, as buying with money does.
    for (BillingButton* button : {&hardButton_, &buyAllButton_})
        button->OnClick([this] { OnCloseClick(); });
}

// The choice depends on whether the money button is active, which ShowSoftOffer decides. The
// window's Init must therefore run before the tutorial starts, as it does in OnEntered. For
// station 1 the arrow goes to the close button instead.
void BuyStationWindow::PointAtBuy(bool show) {
    if (buyStationSoftButton_.isActive())
        tutorialArrow_.Set(show, buyStationSoftButton_);
    else
        PointAtClose(show);
}

void BuyStationWindow::PointAtClose(bool show) {
    tutorialArrow_.Set(show, closeButton(), TutorialArrow::Pointing::Right);
}

// A station sold for money shows that button and the word between the prices, in a frame 1060
// high. A store-only station shows its description instead, in a frame of 1190. Each call sets all
// four values, so nothing is left over from an earlier station.
void BuyStationWindow::ShowSoftOffer(bool show) {
    buyStationSoftButton_.SetActive(show);
    orText_.SetActive(show);
    descriptionText_.SetActive(!show);
    frame().SetHeight(STATION_FRAME + (show ? 0 : STATION_DESCRIPTION));
}

} // namespace corvanta
