/*
 * Draws an obstacle from its type, cell and hit points, and plays its damage and its end. Init
 * fixes the look and the drawing row; each UpdateData then stores the new hit points, moves the
 * bar and either swaps the picture or crumbles the view. The bar is made only once there is damage
 * to show. Crumble ends the view's life, since its dust tween destroys it.
 */
#include "map/world/obstacle_view.h"

#include "base/random.h"
#include "data/settings.h"
#include "engine/noise.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"
#include "map/world/obstacle_bar.h"

#include <fmt/format.h>

#include <numbers>

namespace corvanta {
namespace {

constexpr int VARIANTS = 3;

// Noise is flat at whole coordinates, so cells sample it a step apart that never lands on one.
constexpr float NOISE_STEP = std::numbers::e_v<float>;

constexpr Vec2 BAR_POSITION = Pixels(0, -62);
constexpr float SWAP_SECONDS = 0.1f;
constexpr float VANISH_SECONDS = 0.3f;
constexpr float CRUMBLE_SECONDS = 0.75f;

constexpr int DEBRIS_PIECES = 8;
constexpr int DEBRIS_PICTURES = 4;

// Noise of 0.3 gives 1.2, so variant 1. From 0.5 up the result is variant 2, as the clamp folds 3
// and 4 into it.
int VariantAt(Point cell) {
    const Vec2 sample = Vec2(cell.x, cell.y) * NOISE_STEP;
    return std::clamp(static_cast<int>(PerlinNoise(sample.x, sample.y) * (VARIANTS + 1)), 0, VARIANTS - 1);
}

SpriteRenderer& AddParticle(SceneObject& parent, const std::string& picture) {
    auto& particle = parent.Add<SpriteRenderer>("Particle", "world/fx/" + picture);
    particle.sortingLayer = SortingLayer::FLYING;
    return particle;
}

Tween Dust(SpriteRenderer& cloud) {
    cloud.SetPosition(Pixels(0, -30));
    cloud.SetScale(0.4f);
    return Tween::Scale(cloud, 1.3f, CRUMBLE_SECONDS, Ease::OutCubic)
        .With(Tween::Fade(cloud, 0, CRUMBLE_SECONDS, Ease::InQuad));
}

Tween Throw(SpriteRenderer& piece, float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 landing = Vec2(std::cos(angle), std::sin(angle)) * Pixels(Random::Range(70.f, 120.f));
    return Tween::Move(piece, landing, CRUMBLE_SECONDS, Ease::OutCubic)
        .With(Tween::Rotate(piece, Random::Range(-270.f, 270.f), CRUMBLE_SECONDS))
        .With(Tween::Scale(piece, 0.f, CRUMBLE_SECONDS, Ease::InCubic));
}

} // namespace

ObstacleView::ObstacleView(ObstacleType type) : type_(type), sprite_(Add<SpriteRenderer>("Sprite")) {}

void ObstacleView::Init(Point pos, int hp) {
    hp_ = hp;
    variant_ = VariantAt(pos);
    sprite_.sortingOrder = SortingLayer::OrderOfRow(pos.y);
    UpdateSprite();
    if (hp != Settings::OBSTACLE_HP)
        CreateBar(hp);
}

void ObstacleView::UpdateData(int hp) {
    hp_ = hp;
    // Starts at full, so that the first hit has a dot to blink out.
    if (bar_ == nullptr)
        CreateBar(Settings::OBSTACLE_HP);
    bar_->UpdateValue(hp);

    if (hp <= 0)
        return Crumble();
    // The picture changes while it is invisible. The call reads hp_ when it runs, so it shows the
    // latest value.
    sprite_.Animate(Tween::Fade(sprite_, 0, SWAP_SECONDS)
                        .Then(Tween::Call([this] { UpdateSprite(); }))
                        .Then(Tween::Fade(sprite_, 1, SWAP_SECONDS)));
}

void ObstacleView::CreateBar(int hp) {
    bar_ = &Add<ObstacleBar>("Bar");
    bar_->SetPosition(BAR_POSITION);
    bar_->Init(hp);
}

void ObstacleView::UpdateSprite() {
    // Forest with variant_ 0 and 2 hit points gives forest_1_hp2. The clamp keeps the number at 1
    // or more.
    sprite_.SetSprite(fmt::format("world/obstacles/{}_{}_hp{}", type_ == ObstacleType::Forest ? "forest" : "mountain",
                                  variant_ + 1, std::clamp(hp_, 1, Settings::OBSTACLE_HP)));
}

void ObstacleView::Crumble() {
    Animate(Tween::Fade(sprite_, 0, VANISH_SECONDS));
    for (int i = 0; i < DEBRIS_PIECES; ++i) {
        SpriteRenderer& piece = AddParticle(*this, fmt::format("debris_{}", i % DEBRIS_PICTURES + 1));
        // Gives each piece its own eighth of the circle: piece 2 with a random 0.5 flies at 2.5 /
        // 8 of a turn, or 112.5 degrees.
        Animate(Throw(piece, (static_cast<float>(i) + Random::Value()) / DEBRIS_PIECES));
    }
    // The dust lasts as long as the flying pieces and longer than the sprite's fade, so destroying
    // the view cuts none of them short.
    Animate(Dust(AddParticle(*this, "dust")).OnComplete([this] { Destroy(); }));
}

} // namespace corvanta
