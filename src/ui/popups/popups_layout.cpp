// How the building information and the obstacle popup look. The camera has brought their subject to just below the
// middle of the screen, so both end above it and leave the map undimmed.

#include "data/enums.h"
#include "data/iap_goods.h"
#include "engine/animation/animator.h"
#include "ui/popups/building_info_state.h"
#include "ui/popups/obstacles_popup_state.h"

namespace corvanta {
namespace {

// What the frame needs in height beyond its body. AboveItsSubject and FitTo both add it, so a
// window keeps the same border when it is resized.
constexpr float FRAME_PADDING = 96 + 52;

// The building popup passes no title key, because its caption differs from one building to the
// next and is set in Init.
PopupLook AboveItsSubject(float bodyHeight, std::string titleKey = {}) {
    return {.titleKey = std::move(titleKey),
            .placement = Place::Bottom(944, FRAME_PADDING + bodyHeight, 16),
            .isModal = false};
}

// ---- The building information

constexpr float INFO_CARD = 272;
constexpr float WARNING_HEIGHT = 228;
constexpr float TEXT_LEFT = 236;
// Where the description starts if there are figures. Their row reaches from 22 to 82 in the card,
// which leaves a gap of 6.
constexpr float FIGURES_BOTTOM = 88;

struct KindLook {
    BuildingType type;
    std::string_view card;
    std::string_view icon;
};

// BuildingInfoWindow::Init uses the type's numeric value as the index here, so the order of the
// rows matters.
constexpr std::array KINDS{KindLook{BuildingType::Energy, "ui/panels/popup_energy", "ui/icons/energy"},
                           KindLook{BuildingType::Research, "ui/panels/popup_research", "ui/icons/science"},
                           KindLook{BuildingType::Battery, "ui/panels/popup_battery", "ui/icons/battery"},
                           KindLook{BuildingType::Office, "ui/panels/popup_office", "ui/icons/office"},
                           KindLook{BuildingType::OreConverter, "ui/panels/popup_oreconverter", "ui/icons/ore"},
                           KindLook{BuildingType::Ship, "ui/panels/popup_ship", "ui/icons/ship"},
                           KindLook{BuildingType::Refiller, "ui/panels/popup_refiller", "ui/icons/fuel"},
                           KindLook{BuildingType::Engineers, "ui/panels/popup_engineers", "ui/icons/engineer"}};

// The loop finds rows that are swapped, repeated or beyond the last type, but a table that lacks
// its final rows would pass it. The size check catches that: the last of the eight types has the
// value 7, and 7 + 1 must equal the number of rows.
constexpr bool IsOnePerTypeInOrder(const auto& looks) {
    for (std::size_t place = 0; place < looks.size(); ++place)
        if (looks[place].type != static_cast<BuildingType>(place))
            return false;
    return looks.size() == static_cast<std::size_t>(LastValue(BuildingType{})) + 1;
}
// Checked at compile time, so a new building type without a look stops the build instead of
// failing when a player taps it.
static_assert(IsOnePerTypeInOrder(KINDS), "KINDS needs one look for each BuildingType, in the enumeration's order");

// ---- The obstacle

constexpr auto OBSTACLE = Analytics::StoreId::Obstacle;
// The width of a store card and also of a way, so that the two rows line up.
constexpr float COLUMN = 304;
constexpr float HEALTH_HEIGHT = 64;
constexpr float STORE_CARD = 312;
/// Kept free beside the health gauge and the description, where the arrow comes down to the outer ways.
constexpr float ARROW_ROOM = 128;

// Counts columns from 0 at the left. With the ways' row using the same width and gap, each way
// stands above a card; the third card starts at 608 plus two gaps.
Placement StorePlace(float index) {
    return Place::BottomLeft({index * (COLUMN + Theme::GAP), 0}, {COLUMN, STORE_CARD});
}

/// Gives a button an icon and a caption, and returns the label for the number under that.
Label& AddWay(SimpleButton& button, std::string_view icon, std::string captionKey) {
    Widget& face = button.content();
    face.Add<Image>("icon", Place::MiddleLeft(16, Vec2(80)), icon);
    // The icon covers 16 to 96 from the left, so the inset of 100 keeps both the caption and the
    // number clear of it.
    face.Add<LocalizedLabel>("caption", Place::Top(10, 38).InsetX(100, 16), Theme::BUTTON.Sized(28),
                             std::move(captionKey));
    return face.Add<Label>("count", Place::Bottom(6, 54).InsetX(100, 16), Theme::BUTTON.Sized(44));
}

OfferCard::Look StoreLook(std::string_view picture, Color hue, std::string titleKey) {
    return {.picture = picture, .hue = hue, .titleKey = std::move(titleKey), .pictureHeight = 146, .titleSize = 30};
}

// Returns the button and not its card, since the window needs only that to call Init on.
BillingButton& AddRemoveAll(Widget& body) {
    return body
        .Add<OfferCard>("removeAll", StorePlace(2),
                        StoreLook("ui/shop/clear_all", Theme::HOLOGRAM, "Obstacle.RemoveAll"))
        .AddButton<BillingButton>("buy", OBSTACLE, IAPGoods::remove_all_junk, "purple");
}

// The buttons look the state up at the moment of the click, so the window stores no reference to
// it.
ObstaclesPopupState& Popup() { return *States::State<ObstaclesPopupState>(); }

} // namespace

BuildingWarning::BuildingWarning()
    : icon_(Add<Image>("icon", Place::MiddleLeft(28, Vec2(104)))),
      textTitle_(Add<Label>("title", Place::Top(16, 56).InsetX(156, 24), Theme::BUTTON.Left())),
      textDescription_(Add<Label>("text", Place::Fill(156, 74, 24, 22), Theme::BODY.Sized(32).Left().Top())) {
    // The scale goes from 1 to 1.1 and back to 1 at the clip's end, so the loop repeats without a
    // jump.
    icon_.AddComponent<Animator>(AnimationClip{
        .length = 1.2f, .loops = true, .tracks = {{"", Channel::Scale, {{0, 1}, {0.6f, 1.1f}, {1.2f, 1}}}}});
    reset();
}

// Leaves the sprites alone, so the warning is red unless makeYellow is called. Returning the
// warning lets that call be chained to this one.
BuildingWarning& BuildingWarning::show(std::string title, std::string text) {
    SetActive(true);
    textTitle_.SetText(std::move(title));
    textDescription_.SetText(std::move(text));
    return *this;
}

// Lasts until the next reset, which brings back the red look.
void BuildingWarning::makeYellow() {
    SetSprite("ui/frames/warning_yellow");
    icon_.SetSprite("ui/icons/info");
}

void BuildingWarning::reset() {
    SetActive(false);
    SetSprite("ui/frames/warning_red");
    icon_.SetSprite("ui/icons/warning");
}

BuildingInfoControl::BuildingInfoControl() : Row(36) { alignment = 0; }

// Takes icon and colour from the theme, so a currency looks the same wherever it is a figure.
IconLabel& BuildingInfoControl::AddFigure(std::string name, Currency currency) {
    return AddFigure(std::move(name), Theme::IconOf(currency), Theme::ColorOf(currency));
}

IconLabel& BuildingInfoControl::AddFigure(std::string name, std::string_view icon, Color color) {
    auto& figure = Add<IconLabel>(std::move(name), Place::Left(0, 600), Theme::NAME.Colored(color), icon);
    figure.hugsContent = true;
    return figure;
}

// Members are initialised in the order of their declaration in the header, not of this list. There
// card_ must stay ahead of the portrait, emblem, figures and description, which are added to it.
BuildingInfoWindow::BuildingInfoWindow()
    : PopupWindow(AboveItsSubject(INFO_CARD)), card_(body().Add<Image>("card", Place::Top(0, INFO_CARD))),
      portrait_(card_.Add<Image>("slot", Place::Left(20, 196).InsetY(20, 26), "ui/frames/slot")
                    .Add<BuildingIcon>("portrait", Place::Fill(8, 0, 8, 12))),
      image_(card_.Add<Image>("emblem", Place::TopLeft({4, 4}, Vec2(64)))),
      figures_(card_.Add("figures", Place::Top(22, 60).InsetX(TEXT_LEFT, Theme::MARGIN))),
      descText_(card_.Add<Label>("description", Theme::BODY.Sized(32).Left())),
      warning_(body().Add<BuildingWarning>("warning", Place::Bottom(0, WARNING_HEIGHT))) {
    backdrop().SetActive(false);
}

void BuildingInfoWindow::Init(BuildingType dataType, std::string caption) {
    // The static_assert on KINDS makes the index match the type; a value outside the enumeration
    // would make at() throw.
    const KindLook& look = KINDS.at(static_cast<std::size_t>(dataType));
    card_.SetSprite(look.card);
    image_.SetSprite(look.icon);
    title().SetText(std::move(caption));
}

// Must run after the control and the warning are filled. An empty control lets the description
// move up to the top gap. The frame is 148 + 272 = 420 high without a warning, and 420 + 16 + 228
// = 664 with one.
void BuildingInfoWindow::FitTo(const BuildingInfoControl& control) {
    const float top = control.children().empty() ? Theme::GAP : FIGURES_BOTTOM;
    descText_.SetPlacement(Place::Fill(TEXT_LEFT, top, Theme::MARGIN, Theme::MARGIN));
    frame().SetHeight(FRAME_PADDING + INFO_CARD + (warning_.isActive() ? 16 + WARNING_HEIGHT : 0));
}

ObstacleBankItem::ObstacleBankItem(std::string_view art, std::string productId)
    : OfferCard(StoreLook(art, Theme::ENERGY, "Obstacle.Tools")),
      countText_(
          Add<Label>("count", Place::TopRight({14, 108}, {104, 60}), Theme::TITLE.Sized(48).Colored(Theme::ENERGY))),
      billing_(AddButton<BillingButton>("buy", OBSTACLE, std::move(productId))) {
    // Shifts the picture left to make room for the count in the top right corner.
    picture().SetPlacement(picture().placement().Moved(-40, 0));
}

// As above, the declaration order counts: health_ comes before its label, and ways_ before the
// buttons in it. The ways start 14 above the store cards, and the gauge runs from 128 to 304,
// ending level with the first column.
ObstaclesPopupWindow::ObstaclesPopupWindow()
    : PopupWindow(AboveItsSubject(HEALTH_HEIGHT + Theme::TOUCH + STORE_CARD + 24, "Obstacle.Title")),
      health_(body().Add<Slider>("health", Place::TopLeft({ARROW_ROOM, -8}, {COLUMN - ARROW_ROOM, HEALTH_HEIGHT}),
                                 "ui/frames/gauge_track", "ui/frames/gauge_fill_red", 6.f)),
      count_(health_.Add<Label>("count", Theme::BUTTON)),
      ways_(body().Add<Row>("ways", Place::Bottom(STORE_CARD + 14, Theme::TOUCH), Theme::GAP)),
      freeButton_(ways_.Add<SimpleButton>("engineer", Place::Left(0, COLUMN), FREE_BUTTON_COLOR)),
      freeButtonText_(AddWay(freeButton_, "ui/icons/engineer", "Obstacle.Engineer")),
      adButton_(ways_.Add<AdButton>("watch", Place::Left(0, COLUMN), "Obstacle.Ad")),
      inventoryButton_(ways_.Add<SimpleButton>("tool", Place::Left(0, COLUMN))),
      inventoryText_(AddWay(inventoryButton_, "ui/icons/tool", "Obstacle.Tool")),
      smallTools_(body().Add<ObstacleBankItem>("smallTools", StorePlace(0), "ui/shop/tools_1", IAPGoods::tools_40)),
      bigTools_(body().Add<ObstacleBankItem>("bigTools", StorePlace(1), "ui/shop/tools_2", IAPGoods::tools_100)),
      removeAllButton_(AddRemoveAll(body())), tutorialArrow_(Add<TutorialArrow>("tutorialArrow")) {
    backdrop().SetActive(false);
    // Starts one margin to the right of the gauge's end and stops short of the right edge by the
    // arrow's room.
    body().Add<LocalizedLabel>("description", Place::Top(-16, 80).InsetX(COLUMN + Theme::MARGIN, ARROW_ROOM),
                               Theme::DESCRIPTION.Left(), "Obstacle.Description");
    freeButton_.OnClick([] { Popup().FreeClick(); });
    adButton_.OnClick([] { Popup().AdClick(); });
    inventoryButton_.OnClick([] { Popup().BuyClick(); });
}

} // namespace corvanta
