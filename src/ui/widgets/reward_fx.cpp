/*
 * Registers builders for two effects under the addresses that Global holds, then shows them by
 * address through the AsyncFxProxy. The registration happens in the constructor, ahead of any call
 * to show. Both effects share one animated base, which pops up, rests and fades, then tells its
 * callback that the animation has ended.
 */
#include "ui/widgets/reward_fx.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "services/assets/async_fx_proxy.h"
#include "services/global.h"
#include "services/sound_manager.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr float SECONDS = 1.5f;
constexpr float FADE_START = 1.1f;

/// So large that it covers the screen from the moment the effect starts to grow.
constexpr float SHADE_SIZE = 20'000;

/// Its arguments are a picture and an amount.
class RewardFigure final : public AnimationCallback {
    // Both arguments are read, so both must be given, in the order in which ShowReward passes
    // them.
    void Init(Args args) override {
        Widget& fx = *object().asWidget();
        fx.Add<Image>("picture", Place::Center(Vec2(320)), args.at(0));
        fx.Add<Label>("amount", Place::Center({800, 130}, {0, -210}), Theme::TITLE.Sized(104).Outlined(8, Theme::INK),
                      args.at(1));
    }
};

/// The part named "burst" turns behind the rest.
template <class Callback>
std::unique_ptr<Widget> MakeFlourish() {
    // The animator's handler keeps a reference to the callback. Returning the pointer moves only
    // the ownership, not the widget, so the reference stays valid.
    auto fx = std::make_unique<Widget>();
    fx->SetPlacement(Place::Center(Vec2(560)));
    fx->Add<Solid>("shade", Place::Center(Vec2(SHADE_SIZE)), Theme::DIM.WithAlpha(0.75f));
    // The empty path is the effect itself: it reaches full size at 0.35 s, rests until 1.1 s, then
    // swells to 1.3 while it fades over the last 0.4 s. The shade scales along, and at a scale of
    // 0.1 is still 2,000 wide.
    auto& animator = fx->AddComponent<Animator>(AnimationClip{
        .length = SECONDS,
        .tracks = {{"", Channel::Scale, {{0, 0}, {0.35f, 1, Ease::OutBack}, {FADE_START, 1}, {SECONDS, 1.3f}}},
                   {"", Channel::Alpha, {{0, 1}, {FADE_START, 1}, {SECONDS, 0}}},
                   {"burst", Channel::Rotation, {{0, 0}, {SECONDS, -70, Ease::Linear}}}}});
    auto& callback = fx->AddComponent<Callback>();
    animator.clipEnded.Subscribe(callback, [&callback](const auto&) { callback.AnimEnded(); });
    return fx;
}

std::unique_ptr<SceneObject> MakeAdFx() {
    auto fx = MakeFlourish<RewardFigure>();
    // The name ties it to the rotation track. The negative inset makes the rays 560 + 2 x 160 =
    // 880 wide, so they reach out beyond the effect.
    fx->Add<Image>("burst", Place::Fill(-160), "ui/frames/rays", Theme::ENERGY);
    return fx;
}

std::unique_ptr<SceneObject> MakeDoublingFx() {
    auto fx = MakeFlourish<AnimationCallback>();
    fx->Add<Image>("burst", "ui/effects/x2#burst");
    fx->Add<Image>("figure", "ui/effects/x2#figure");
    return fx;
}

} // namespace

RewardFx::RewardFx() : asyncFx_(AddComponent<AsyncFxProxy>()) {
    Assets::RegisterTemplate(Global::Instance().adFx, MakeAdFx);
    Assets::RegisterTemplate(Global::Instance().x2Fx, MakeDoublingFx);
}

void RewardFx::ShowReward(std::string picture, std::string amount) {
    SoundManager::Instance().coinsLoot.Play();
    asyncFx_.ShowFx(Global::Instance().adFx, {std::move(picture), std::move(amount)});
}

void RewardFx::ShowDoubling() {
    SoundManager::Instance().coinsLoot.Play();
    asyncFx_.ShowFx(Global::Instance().x2Fx);
}

} // namespace corvanta
