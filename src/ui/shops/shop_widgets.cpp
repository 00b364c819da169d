/*
 * Builds the shared parts of the shop screens: cards in one of two layouts, looping animations for
 * pictures and badges, and a countdown that takes the place of a button's legend. Constructors
 * settle layout and motion once, and the owning screen then changes texts, pictures and states
 * through references. The countdown has no clock of its own: it moves on only when its owner calls
 * Follow.
 */
#include "ui/shops/shop_widgets.h"

#include "data/utils.h"
#include "engine/animation/animator.h"
#include "simulation/map_logic_info.h"
#include "ui/widgets/theme.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr float PADDING = 18;
constexpr float BUTTON_STRIP = Theme::TOUCH + 22;
constexpr float SIDE_COLUMN = 280;

constexpr float TURN_SECONDS = 30;
constexpr float FLOAT_SECONDS = 2.8f;

struct CardPlaces {
    Placement picture, title, details, button;
};

// Lengths follow from the title size and picture height. A title of 42 is 56 high, so a picture of
// 270 starts at 58 and the words at 328, ending above the strip kept for the button.
CardPlaces PlacesOn(const OfferCard::Look& look) {
    const float titleHeight = look.titleSize * 4 / 3;
    if (look.pictureHeight > 0) {
        const float pictureTop = titleHeight + 2;
        return {.picture = Place::Top(pictureTop, look.pictureHeight, 8),
                .title = Place::Top(12, titleHeight, PADDING),
                .details = Place::Fill(PADDING, pictureTop + look.pictureHeight, PADDING, BUTTON_STRIP + 8),
                .button = Place::Bottom(BUTTON_STRIP - Theme::TOUCH, Theme::TOUCH, PADDING)};
    }
    // The picture has a column on the left and the button one on the right, so title and details
    // are inset on both sides to stay between them.
    const float left = SIDE_COLUMN + Theme::GAP;
    const float right = SIDE_COLUMN + Theme::GAP + PADDING;
    return {.picture = Place::Left(8, SIDE_COLUMN, 12),
            .title = Place::Top(32, titleHeight).InsetX(left, right),
            .details = Place::Fill(left, 36 + titleHeight, right, Theme::MARGIN),
            .button = Place::MiddleRight(Theme::MARGIN, {SIDE_COLUMN - 12, Theme::TOUCH})};
}

} // namespace

AdButton::AdButton(std::string captionKey) : SimpleButton("green") {
    Icon("ui/icons/ad").Caption(std::move(captionKey));
}

Showcase::Showcase(std::string_view address, Color hue)
    : rays_(Add<Image>("rays", Place::Fill(-28), "ui/frames/rays", hue.WithAlpha(0.5f))),
      picture_(Add<Image>("picture", address)) {
    // The last key, -360, looks the same as the first, 0, so the loop restarts without a jump.
    // Linear easing keeps the speed constant across that seam.
    rays_.AddComponent<Animator>(
        AnimationClip{.length = TURN_SECONDS,
                      .loops = true,
                      .tracks = {{"", Channel::Rotation, {{0, 0}, {TURN_SECONDS, -360, Ease::Linear}}}}});
    picture_.AddComponent<Animator>(
        AnimationClip{.length = FLOAT_SECONDS,
                      .loops = true,
                      .tracks = {{"", Channel::Y, {{0, -3}, {FLOAT_SECONDS / 2, 5}, {FLOAT_SECONDS, -3}}}}});
}

DiscountBadge::DiscountBadge()
    : Image("ui/frames/badge"), discountText_(Add<Label>("text", Place::Fill(8, 0, 8, 2), Theme::BUTTON.Sized(36))) {
    SetRotation(-8);
    AddComponent<Animator>(AnimationClip{
        .length = 1.6f, .loops = true, .tracks = {{"", Channel::Scale, {{0, 1}, {0.25f, 1.12f}, {0.6f, 1}}}}});
    // The badge can lie over the corner of a button and must not catch the clicks meant for it.
    ignoresPointer = true;
    SetActive(false);
}

// Zero and negative values hide the badge; the text is still written, but not seen.
void DiscountBadge::SetDiscount(int percent) {
    SetActive(percent > 0);
    discountText_.SetText(fmt::format("-{}%", percent));
}

OfferCard::OfferCard(const Look& look)
    : Image("ui/frames/card"), picture_(Add<Showcase>("showcase", PlacesOn(look).picture, look.picture, look.hue)),
      title_(Add<Label>("title", PlacesOn(look).title, Theme::BUTTON.Sized(look.titleSize))),
      details_(Add<Label>("details", PlacesOn(look).details, Theme::BODY.Sized(32))),
      buttonPlace_(Add("action", PlacesOn(look).button)) {
    // Without a key no LocalizedText is attached, so the text that the screen sets is the only
    // one.
    if (!look.titleKey.empty())
        title_.AddComponent<LocalizedText>(look.titleKey);
    if (look.pictureHeight == 0) {
        title_.SetStyle(title_.style().Left());
        details_.SetStyle(details_.style().Left().Top());
    }
}

void OfferCard::SetHighlighted(bool isHighlighted) {
    SetSprite(isHighlighted ? "ui/frames/card_highlighted" : "ui/frames/card");
}

Cooldown& Cooldown::AddTo(SimpleButton& button) {
    // The timer goes into the button's content and not its legend, because Follow hides the legend
    // while the timer shows.
    return button.content().Add<Cooldown>("timer", Place::Fill(Theme::GAP), button);
}

Cooldown::Cooldown(SimpleButton& button) : IconLabel(Theme::BUTTON.Sized(44), "ui/icons/clock"), button_(button) {
    // Starting hidden matches a button whose legend is visible. Follow relies on this: it takes
    // its own active state as the memory of the last call.
    SetActive(false);
}

bool Cooldown::Follow(const IMapLogicInfo& logic, EconomicEntity entity) {
    // A null entity counts as one without a timer.
    const bool isRunning = entity && entity.hasTimer();
    // The legend and the first flag are written only when the timer starts or stops. A change made
    // to that flag elsewhere therefore stands until the next such switch.
    if (isRunning != isActive()) {
        SetActive(isRunning);
        button_.legend().SetActive(!isRunning);
        button_.SetEnabled1(!isRunning);
    }
    if (isRunning)
        SetText(Utils::formatLeftTime(logic.ExpirationTimeToSeconds(entity.timer().expiresAt)));
    return isRunning;
}

} // namespace corvanta
