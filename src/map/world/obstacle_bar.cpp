/*
 * Lays out a centred row of dots over a back sprite and animates the loss of hit points. Init sets
 * the row at once and gives UpdateValue the value to compare with. Both switch dots through
 * ShowDots, and the tweens then finish the change over later frames.
 */
#include "map/world/obstacle_bar.h"

#include "data/settings.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"

namespace corvanta {
namespace {

constexpr float DOT_SPACING = Pixels(17);
constexpr float FADE_SECONDS = 0.25f;
constexpr int BLINKS = 4;
constexpr int LAST_DOT_BLINKS = 2;

} // namespace

ObstacleBar::ObstacleBar() : back_(Add<SpriteRenderer>("Back", "world/obstacles/bar")) {
    back_.sortingLayer = SortingLayer::STATUS;
    for (int i = 0; i < Settings::OBSTACLE_HP; ++i) {
        auto& dot = Add<SpriteRenderer>("Dot", "world/obstacles/dot");
        dot.sortingLayer = SortingLayer::STATUS;
        // Centres the row on the bar: three dots would stand at -17, 0 and 17 pixels.
        dot.SetPosition({(static_cast<float>(i) - (Settings::OBSTACLE_HP - 1) / 2.f) * DOT_SPACING, 0});
        dots_.push_back(&dot);
    }
}

void ObstacleBar::Init(int value) {
    prevValue_ = value;
    ShowDots(value);
}

void ObstacleBar::UpdateValue(int value) {
    if (std::exchange(prevValue_, value) == value)
        return;

    // Several hit points can go at once, and only one dot blinks.
    ShowDots(value + 1);
    // Going from 3 to 1 hides dot 2 at once and blinks dot 1. A value at or above the dot count
    // has no dot to blink.
    if (value >= std::ssize(dots_))
        return;

    SpriteRenderer& lost = *dots_[std::max(value, 0)];
    const bool isLast = value < 1;
    Animate(Tween::Fade(lost, 0, FADE_SECONDS).Loops(isLast ? LAST_DOT_BLINKS : BLINKS).OnComplete([=, this, &lost] {
        if (isLast)
            Animate(Tween::Fade(back_, 0, FADE_SECONDS));
        else
            lost.SetActive(false);
    }));
}

void ObstacleBar::ShowDots(int count) {
    for (int i = 0; i < std::ssize(dots_); ++i)
        dots_[i]->SetActive(i < count);
}

} // namespace corvanta
