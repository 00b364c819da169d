/*
 * Draws a button as a glow, a base and a face that sinks when pressed, with an icon and text on
 * the face. A set of flags decides whether it is enabled, and UpdateState derives the rest from
 * them: interaction, colour, the legend's opacity, which extra content shows, and the glow.
 * Whatever changes a flag must therefore go through it.
 */
#include "ui/widgets/simple_button.h"

#include "services/sound_manager.h"
#include "ui/widgets/theme.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvanta {
namespace {

constexpr float GLOW_REACH = 32;
constexpr float GLOW_FADE_SECONDS = 0.2f;
constexpr float LEGEND_HEIGHT = 72;

} // namespace

SimpleButton::SimpleButton(std::string_view color)
    : normalColor_(color), glow_(Add<Image>("glow", Place::Fill(-GLOW_REACH), "ui/buttons/glow")),
      base_(Add<Image>("base")), face_(Add<Image>("face")),
      content_(face_.Add("content", Place::Fill(0, 0, 0, isMedallion() ? 10 : LIP))),
      legend_(content_.Add<IconLabel>("legend", Theme::BUTTON)), contentEnabled_(content_.Add<Widget>("whenEnabled")),
      contentDisabled_(content_.Add<Widget>("whenDisabled")) {
    glow_.SetActive(false);
    // Lets the first fade after enableGlow start from nothing.
    glow_.SetAlpha(0);
    OnClick([] { SoundManager::Instance().OnButtonClick(); });
    UpdateState();
}

SimpleButton& SimpleButton::Icon(std::string_view address) {
    legend_.SetIcon(address);
    return *this;
}

SimpleButton& SimpleButton::Caption(std::string key) {
    legend_.SetKey(std::move(key));
    return *this;
}

SimpleButton& SimpleButton::Text(std::string text) {
    legend_.SetText(std::move(text));
    return *this;
}

void SimpleButton::SetFlag(std::size_t flag, bool enabled) {
    flags_[flag] = enabled;
    UpdateState();
}

void SimpleButton::UpdateState() {
    // Each flag can disable the button by itself, so setting one to true doesn't enable it while
    // another is still false.
    const bool enabled = std::ranges::all_of(flags_, std::identity());
    SetInteractable(enabled);
    ShowColor(enabled ? std::string_view(normalColor_) : isMedallion() ? "round_grey" : "grey");
    legend_.SetAlpha(enabled ? 1 : 0.7f);
    contentEnabled_.SetActive(enabled);
    contentDisabled_.SetActive(!enabled);
    if (glow_.isActive()) {
        // An older fade would otherwise go on pulling the alpha towards its own target.
        glowFade_.Stop();
        glowFade_ = Animate(Tween::Fade(glow_, enabled ? 1 : 0, GLOW_FADE_SECONDS));
    }
}

void SimpleButton::setColor(std::string_view color) {
    normalColor_ = color;
    ShowColor(color);
}

void SimpleButton::enableGlow(Color color) {
    glow_.color = color;
    glow_.SetActive(true);
    UpdateState();
}

void SimpleButton::ShowColor(std::string_view color) {
    // UpdateState comes through here on each change of a flag, and mostly the colour stays the
    // same; this spares setting both sprites again.
    if (shownColor_ == color)
        return;
    shownColor_ = color;
    base_.SetSprite(fmt::format("ui/buttons/{}#base", color));
    face_.SetSprite(fmt::format("ui/buttons/{}#face", color));
}

void SimpleButton::ShowPress(float depth) {
    // At a depth of 1 the face sinks by 8, or 4 on a medallion, and darkens to 0.9. A negative
    // depth lifts the face, but the clamp keeps its tint at 1.
    face_.SetPosition({0, -depth * (isMedallion() ? 4 : 8)});
    face_.SetTint(Color::Grey(1 - 0.1f * std::max(depth, 0.f)));
}

void SimpleButton::OnResized() {
    const Vec2 room = content_.size() - Vec2(2 * Theme::GAP, Theme::MARGIN);
    // On a tall button the legend stays 72 high. Its icon is as wide as the legend is high, so the
    // cap limits the icon too.
    legend_.SetPlacement(Place::Center({room.x, std::min(room.y, LEGEND_HEIGHT)}));
}

} // namespace corvanta
