// How the panel, its entries and the ascension view look.

#include "engine/animation/animator.h"
#include "ui/panels/bus_building_state.h"
#include "ui/panels/bus_research_state.h"
#include "ui/panels/bus_upgrade_state.h"

namespace corvanta {
namespace {

constexpr Vec2 PANEL_SIZE{1048, 1280};
constexpr float TOP_FADE = 16;
constexpr float BOTTOM_FADE = 48;
constexpr float SCIENTIST_HEIGHT = 336;

// A building is drawn smaller than on the map, and rises above its slot as it does above its cell.
constexpr float ICON_SCALE = 0.84f;
constexpr Vec2 ICON_SIZE{140, 220};
constexpr Vec2 CELL{140, 160};
constexpr Vec2 SLOT{156, 168};
constexpr float CARD_MARGIN = 16;
constexpr float CARD_LIP = 7; ///< The card's face lies this much above its middle.
constexpr float BADGE_HEIGHT = 44;
constexpr float TEXT_GAP = 6; ///< Between the name, the description as tall as its lines, and the badge.

struct ItemLook {
    std::string_view button;
    float priceAlpha;
    Color picture;
    Color name;
    float halo;
};

// Maps a state to the look of an entry. MaxLevel has no case of its own and takes the default: a
// bright picture, as the player owns it, but a steel button and no halo.
ItemLook LookOf(BusItemState state) {
    switch (state) {
    case BusItemState::Active: return {"green", 1, Theme::WHITE, Theme::WHITE, 0.4f};
    case BusItemState::NotEnoughResources: return {"grey", 0.75f, Theme::WHITE, Theme::WHITE, 0.15f};
    case BusItemState::NotAvailable: return {"steel", 0.55f, Color::Hex(0x4A568A), Theme::SECONDARY, 0};
    default: return {"steel", 0.75f, Theme::WHITE, Theme::SECONDARY, 0};
    }
}

// The hand waits at -110 for 0.2 seconds while it fades in, travels 220 up until second 1, and
// fades out in the last 0.3. It is invisible at both ends of the loop, so its jump back to the
// start is not seen.
AnimationClip Swipe() {
    return {.length = 1.3f,
            .loops = true,
            .tracks = {{"", Channel::Y, {{0, -110}, {0.2f, -110}, {1, 110}}},
                       {"", Channel::Alpha, {{0, 0}, {0.2f, 1}, {1, 1}, {1.3f, 0}}}}};
}

/// There are few researches at a time. Below them the scientist says where they lead.
Widget& AddScientist(Widget& parent) {
    Widget& corner = parent.Add("scientist", Place::Bottom(-14, SCIENTIST_HEIGHT));
    corner.Add<Image>("picture", Place::Left(0, 288), "ui/characters/scientist");
    auto& bubble = corner.Add<Image>("bubble", Place::Fill(330, 70, 12, 70), "ui/frames/bubble");
    bubble.Add<Image>("tail", Place::BottomLeft({-60, 56}, Vec2(72)), "ui/frames/bubble_tail");
    bubble.Add<Image>("icon", Place::MiddleRight(28, Vec2(104)), "ui/icons/ascension");
    bubble.Add<LocalizedLabel>("text", Place::Fill(40, 16, 144, 24), Theme::BODY.Left().Colored(Theme::INK),
                               "Ascension.Locked");
    return corner;
}

Widget& AddAscensionView(Widget& parent, std::function<void()> ascend) {
    Widget& view = parent.Add<Widget>("ascension");
    Widget& picture = view.Add("picture", Place::TopCenter(0, Vec2(560)));
    // One turn takes 40 seconds, 9 degrees in each. A full turn ends where it began, and linear
    // easing keeps the speed even, so the loop shows no seam.
    picture.Add<Image>("rays", "ui/frames/rays", Theme::SCIENCE.WithAlpha(0.4f))
        .AddComponent<Animator>(AnimationClip{
            .length = 40, .loops = true, .tracks = {{"", Channel::Rotation, {{0, 0}, {40, -360, Ease::Linear}}}}});
    picture.Add<Image>("system", Place::Fill(-60, 20, -60, 20), "ui/star_system");
    view.Add<Image>("robot", Place::TopLeft({10, 270}, {240, 288}), "ui/characters/robot_cheer");

    auto& card = view.Add<Image>("card", Place::Bottom(168, 380), "ui/frames/card");
    card.Add<LocalizedLabel>("description", Place::Top(24, 180, 40), Theme::BODY.Sized(40), "Ascension.Description");
    card.Add<Image>("divider", Place::Top(214, 8, 80), "ui/frames/divider");
    card.Add<LocalizedLabel>("keeps", Place::Bottom(28, 120, 40), Theme::DESCRIPTION, "Ascension.Keeps");

    auto& button = view.Add<SimpleButton>("ascend", Place::BottomCenter(12, {500, 132}), "purple");
    button.Icon("ui/icons/ascension").Caption("Ascension.Button").OnClick(std::move(ascend));
    button.enableGlow(Theme::SCIENCE);
    return view;
}

} // namespace

BusWindow::BusWindow()
    : PopupWindow({.placement = Place::BottomCenter(220, PANEL_SIZE), .isModal = false}),
      orientationTrigger_(AddComponent<OrientationTrigger>()),
      tutorialArrow_(frame().Add<TutorialArrow>("tutorialArrow")),
      tutorialArrowSwipe_(frame().Add<SwipeHint>("tutorialArrowSwipe")) {
    // The tabs are made last because they are handed this frame: by now the members bound in the
    // initializer list are there for them. They have to lie in the body, where OnCloseClick looks
    // for the screens to close.
    body().Add<BusBuildingUI>("BuildTab", *this);
    body().Add<BusResearchUI>("ResearchTab", *this);
    body().Add<BusUpgradeUI>("UpgradeTab", *this);
}

BusResearchWindow::BusResearchWindow(BusWindow& bus)
    : BusTabWindow(bus, "Research.Title"), scientist_(AddScientist(*this)),
      ascensionObject_(AddAscensionView(*this, [this] { OnAscensionClick(); })) {
    // The list gives up its lower part to the scientist, who would otherwise cover its last
    // entries.
    area().SetPlacement(area().placement().InsetY(0, SCIENTIST_HEIGHT - Theme::GAP));
}

void DressPanelList(Widget& area, ScrollView& scroll, GridLayout& content) {
    // The area reaches 16 further up to make room for the upper fade, and the padding of 16 below
    // puts the first entry back where it would have been. The two have to change together.
    area.SetPlacement(Place::Fill(0, -TOP_FADE, 0, 0));
    content.padding.top = TOP_FADE;
    content.padding.bottom = BOTTOM_FADE / 2;
    // The lower fade's sprite serves here too, mirrored top to bottom.
    scroll.Add<Image>("topFade", Place::Top(-1, TOP_FADE), "ui/frames/fade", Theme::PANEL).SetScale({1, -1});
    scroll.Add<Image>("bottomFade", Place::Bottom(-1, BOTTOM_FADE), "ui/frames/fade", Theme::PANEL);
}

SwipeHint::SwipeHint() : arrow_(Add<TutorialArrow>("arrow")), hand_(Add("hand", Place::Center(Vec2(150)))) {
    // The hint lies over the list that it asks the player to swipe, so it must let the touch
    // through.
    ignoresPointer = true;
    // The clip moves and fades "motion", while Show mirrors the hand above it and the picture
    // below it. With three nested widgets neither disturbs the other.
    hand_.Add<Widget>("motion").AddComponent<Animator>(Swipe());
    hand_.Find("motion")->Add<Image>("picture", "ui/icons/hand");
    SetActive(false);
}

// Works on screen coordinates in which y grows upwards, so the upper edge of the area is at 1 and
// the way into the list from there is -1.
void SwipeHint::Show(const Rect& area, bool isAbove) {
    const Vec2 edge = area.At({0.5f, isAbove ? 1 : 0});
    const float inward = isAbove ? -1 : 1;
    arrow_.PointAt(edge, isAbove ? TutorialArrow::Pointing::Up : TutorialArrow::Pointing::Down);

    // The finger moves against the arrow, down the column of pictures, where it hides no entry's text. Mirroring the
    // motion must not turn the hand over.
    const float pictures = CARD_MARGIN + SLOT.x / 2 - BusItem::SIZE.x / 2;
    // The middle of the swipe lies 200 inside the edge. At the lower edge, with its 110 to either
    // side, the hand moves from 90 to 310 above it.
    hand_.SetWorldPosition(edge + Vec2(pictures, 200 * inward));
    // The clip always runs upwards. Scaling by -1 makes it run downwards for an entry above, and
    // the same factor on the picture cancels out, since -1 times -1 is 1.
    hand_.SetScale({1, inward});
    hand_.Find("motion/picture")->SetScale({1, inward});
    SetActive(true);
}

// The halo, the icon and the lock are children of the slot, and both labels are children of the
// stack, so slot_ and texts_ have to be bound before them. activeBack_ keeps the card's first
// sprite, which UpdateState needs after it has dimmed the card.
BusItem::BusItem()
    : background_(Add<Image>("background", "ui/frames/card")),
      slot_(Add<Image>("slot", Place::MiddleLeft(CARD_MARGIN, SLOT).Moved(0, CARD_LIP / 2), "ui/frames/slot")),
      halo_(slot_.Add<Image>("halo", "ui/frames/glow", ImageMode::Stretch, Theme::HOLOGRAM)),
      icon_(slot_.Add<BuildingIcon>("icon", Place::Center(ICON_SIZE, {0, 12}))),
      lock_(slot_.Add<Image>("lock", Place::Center(Vec2(84)), "ui/icons/lock")),
      texts_(Add<Stack>("texts", Axis::Vertical, TEXT_GAP)),
      nameText_(texts_.Add<Label>("name", Place::Top(0, 52), Theme::NAME.Sized(42).Left().ShrinkingTo(0.6f))),
      descriptionText_(
          texts_.Add<Label>("description", Place::Top(0, 0), Theme::DESCRIPTION.Sized(28).Left()).HugHeight()),
      button_(Add<SimpleButton>("buy", Place::MiddleRight(CARD_MARGIN + 4, BUTTON_SIZE).Moved(0, CARD_LIP / 2))),
      activeBack_(background_.sprite()) {
    icon_.SetScale(ICON_SCALE);
    button_.legend().SetPlacement(Place::Center(BusItem::PRICE_SIZE));
    button_.clicked.Clear(); // A purchase has a sound of its own.
    // OnClick is looked up when the click comes, not during construction, so the derived entry's
    // own version runs.
    button_.OnClick([this] { OnClick(); });
}

void BusItem::SetSize(Point cells) {
    const float wider = CELL.x * float(cells.x - 1);
    icon_.SetWidth(ICON_SIZE.x + wider);
    slot_.SetWidth(SLOT.x + wider * ICON_SCALE);
    // Follows the slot's new width, so it comes last. Leaving 7 free at the bottom lifts the
    // middle of the texts by 3.5, as much as the slot and the button are moved.
    texts_.SetPlacement(Place::Fill(slot_.size().x + 2 * CARD_MARGIN, 0, BUTTON_SIZE.x + 2 * CARD_MARGIN, CARD_LIP));
}

void BusItem::ShowBadge(std::string_view sign, std::string text, Color color) {
    auto& badge = texts_.Add<Image>("badge", Place::TopLeft(Vec2(0), Vec2(BADGE_HEIGHT)), "ui/frames/pill");
    badge.Add<Image>("sign", Place::MiddleLeft(10, Vec2(BADGE_HEIGHT)), sign);
    // The label has to hug its text before its width is read for the pill.
    auto& label = badge.Add<Label>("text", Place::Left(60, 0), Theme::RATE.Colored(color), std::move(text)).HugWidth();
    // A sign alone takes 10 + 44 + 10 = 64. A text 100 wide makes the pill 180: 60 before it for
    // the sign, and 20 after it.
    badge.SetWidth(label.text().empty() ? 64 : label.size().x + 80);
}

void BusItem::UpdateState(BusItemState state) {
    itemState_ = state;
    const ItemLook look = LookOf(state);
    // An entry that is merely too expensive keeps the bright card, so that it differs from one
    // that is locked or finished.
    if (state == BusItemState::Active || state == BusItemState::NotEnoughResources)
        background_.SetSprite(activeBack_);
    else
        background_.SetSprite("ui/frames/card_dim");
    button_.setColor(look.button);
    button_.legend().SetAlpha(look.priceAlpha);
    icon_.SetTint(look.picture);
    nameText_.SetColor(look.name);
    halo_.SetAlpha(look.halo);
    lock_.SetActive(state == BusItemState::NotAvailable);
    // Comes last so that a derived entry can override what was set above, as the upgrade entry
    // does with the button at its highest level.
    UpdateCustomState(state);
}

// The white sheet fades out while the picture swells to 1.2 in the first 0.1 seconds and shrinks
// back. Both take their length from SECONDS, so they end together.
void BusItem::Flash() {
    constexpr float SECONDS = 0.35f;
    auto& flash = Add<Image>("flash", Place::Fill(3), "ui/frames/round", Theme::WHITE.WithAlpha(0.35f));
    Animate(Tween::Fade(flash, 0, SECONDS));
    icon_.AddComponent<Animator>(
        AnimationClip{.length = SECONDS, .tracks = {{"", Channel::Scale, {{0, 1}, {0.1f, 1.2f}, {SECONDS, 1}}}}});
}

} // namespace corvanta
