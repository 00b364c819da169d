/*
 * Shows how full the energy store is and plays the sale. SetAmount moves the gauge, Update decides
 * on every frame whether the arrow invites a sale, and PlaySellAnim throws pooled coins at the
 * money counter. Each coin is a routine of its own that borrows a glow from SharedTopUI and gives
 * both back when done.
 */
#include "ui/hud/sell_button.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "services/sound_manager.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/states/state_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

namespace corvanta {
namespace {

constexpr float FILL_SECONDS = 0.5f;
constexpr float COIN_SCATTER = 5;

} // namespace

void SellButton::Start() {
    Scene::Instance().canvas().ForEach<TutorialArrow>([this](TutorialArrow& arrow) {
        // Were its own arrow on the list, showing it would make Update hide it again.
        if (&arrow != &clickSellArrow_)
            YieldTo(arrow);
    });
}

void SellButton::SetAmount(float amount, bool full, bool anim) {
    if (std::exchange(isFull_, full) != full) {
        animator_.SetBool("Full", full);
        ShowArrow(full);
    }

    // A tween still running would go on overwriting the new amount.
    filling_.Stop();
    if (anim)
        filling_ = Animate(Tween::To(
            amount, FILL_SECONDS, Ease::Linear, [this] { return energySlider_.value(); },
            [this](float fill) { ShowFill(fill); }));
    else
        ShowFill(amount);
}

void SellButton::ShowFill(float amount) {
    energySlider_.SetValue(amount);
    // Rounds down, so 0.999 reads 99%; the 0.001 makes up for a product that float rounding left
    // just under a whole number.
    percent_.SetText(fmt::format("{}%", static_cast<int>(energySlider_.value() * 100 + 0.001f)));
}

void SellButton::SetHasMoneyProduction(bool has) {
    hasMoneyProduction_ = has;
    if (has)
        ShowArrow(false);
}

void SellButton::Update() {
    const auto isShowing = [](const Handle<SceneObject>& arrow) { return arrow && arrow->isEnabled(); };
    ShowArrow(isFull_ && !hasMoneyProduction_ && std::ranges::none_of(otherTutorialArrows_, isShowing) &&
              !IsPanelOpen());
}

bool SellButton::IsPanelOpen() const {
    return panels_ && std::ranges::any_of(panels_->children(), [](const std::unique_ptr<SceneObject>& child) {
               const auto* ui = dynamic_cast<const StateUI*>(child.get());
               return ui && ui->isOpen();
           });
}

void SellButton::ShowArrow(bool show) { clickSellArrow_.Set(show, *this, TutorialArrow::Pointing::Up); }

void SellButton::PlaySellAnim() {
    animator_.Play("Collect");

    // They belong to the button for good, so that a coin in the air lands even if the bar is hidden meanwhile.
    Routines::Start(*this, ThrowCoins());
}

Routine SellButton::ThrowCoins() {
    // A full gauge gives 4 coins (4.8 cut to a whole number), a half 2, and one below 0.05 none.
    for (int coins = static_cast<int>(double{energySlider_.value() * 4} + 0.8); coins > 0; --coins) {
        Routines::Start(*this, ThrowCoin());
        co_await Seconds(0.1);
    }
}

Routine SellButton::ThrowCoin() {
    const Widget& moneyIcon = topUI_.money.icon;
    const float angle = Random::Instance().Range(0.f, 2 * std::numbers::pi_v<float>);
    const Vec2 target = moneyIcon.worldTransform().Apply(Vec2(std::sin(angle), std::cos(angle)) * COIN_SCATTER);

    Image& coin = *coinsPool_.Get();
    coin.SetActive(true);
    coin.SetWorldPosition(energySlider_.worldPosition());
    coin.SetAlpha(0);
    coin.BringToFront();
    coin.Animate(Tween::MoveInWorld(coin, target, 1).With(Tween::Fade(coin, 1, 0.1f)));
    // Counted from the throw, the sound comes at 0.7 s and the glow at 0.85 s, just before the
    // coin lands at 1 s. The coin fades from 1.05 s and is pooled at 1.35 s, when the glow has had
    // its 0.5 s.
    co_await Seconds(0.7);

    SoundManager::Instance().coinsLoot.Play();
    co_await Seconds(0.15);

    Widget& glow = topUI_.PlayMoneyGlow(moneyIcon.worldPosition());
    co_await Seconds(0.2);

    coin.Animate(Tween::Fade(coin, 0, 1.f / 6));
    co_await Seconds(0.3);

    coinsPool_.Put(&coin);
    coin.SetActive(false);
    topUI_.ReturnToPool(glow);
}

} // namespace corvanta
