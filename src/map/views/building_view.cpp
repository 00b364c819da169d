/*
 * Brings one building's picture to life and takes it away again. Init places the view, sorts its
 * parts by map row, picks the picture for the current level and starts the fade-in; Upgraded may
 * change the picture later. FadeIn records its children in fading_, and AnimateDestroy fades out
 * those that still exist. DeinitSecondPass drops the pointers that Init set, so Upgraded must not
 * be called after it.
 */
#include "map/views/building_view.h"

#include "data/settings.h"
#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "map/views/effects/one_shots.h"
#include "services/global.h"
#include "simulation/map_logic_info.h"

namespace corvanta {
namespace {

constexpr Vec2 SQUASHED{1.15f, 0.6f};
constexpr float SETTLE_SECONDS = 0.35f;

} // namespace

Vec2 BuildingView::OffsetOf(const BuildingData& data) {
    // An office wider than one cell moves right by half a cell, which centres a two-cell one over
    // both.
    const bool isWide = data.type == BuildingType::Office && data.size.x > 1;
    return {isWide ? Settings::CELL_WIDTH_UNITS / 2 : 0, 0};
}

int BuildingView::LevelOf(const IMapLogicInfo& logic, const BuildingData& data) {
    return logic.GetBuildingProto(data.name).visualUpgradeLevel;
}

void BuildingView::Init(IMapLogicInfo& logic, Contexts&, const BuildingData& data, GameEntity entity) {
    logic_ = &logic;
    data_ = &data;
    entity_ = entity;
    SetPosition(OffsetOf(data));

    if (!TryToStartAnimation() && !Global::Instance().preferences.animatedBuildings)
        LoadSprite(data.icon);

    const int rowOrder = SortingLayer::OrderOfRow(entity.position().value.y);
    // Adding to the order instead of setting it keeps the parts' order among themselves.
    ForEach<SpriteRenderer>([&](SpriteRenderer& part) { part.sortingOrder += rowOrder; });

    Upgraded(LevelOf(logic, data));
    AnimateBuild();
}

void BuildingView::Upgraded(int level) {
    if (data_->type == BuildingType::Battery)
        LoadSprite(data_->getIcon(level));
}

void BuildingView::LoadSprite(const std::string& address) {
    if (sprite == nullptr)
        return;
    // Stopping the earlier load keeps a picture that arrives late from replacing the one asked for
    // last.
    setSpriteRoutine_.Stop();
    setSpriteRoutine_ = StartRoutine(AsyncUtils::SetSpriteToSpriteRenderer(address, sprite));
}

void BuildingView::AnimateBuild() {
    // This runs before ShowBuildFx adds its child, so the effect is not faded with the building.
    for (const auto& child : children())
        FadeIn(*child);
    if (SceneObject* art = Find("art")) {
        art->SetScale(SQUASHED);
        Animate(Tween::Scale(*art, 1, SETTLE_SECONDS, Ease::OutBack));
    }
    ShowBuildFx(*this);
}

void BuildingView::FadeIn(SceneObject& child) {
    // Handles of children that are gone are dropped here, so repeated calls do not pile them up.
    std::erase_if(fading_, [](const auto& handle) { return !handle; });
    fading_.emplace_back(child);
    child.SetAlpha(0);
    child.Animate(Tween::Fade(child, 1, FADE_SECONDS));
}

void BuildingView::AnimateDestroy(std::function<void()> callback) {
    for (const Handle<SceneObject>& child : fading_)
        if (child)
            child->Animate(Tween::Fade(*child, 0, FADE_SECONDS));
    AnimationCallback& effect = ShowDestroyFx(*this);
    if (callback)
        effect.OnAnimEnded.Subscribe(*this, std::move(callback));
}

void BuildingView::DeinitSecondPass() {
    entity_ = {};
    logic_ = nullptr;
    data_ = nullptr;
    setSpriteRoutine_.Stop();
}

} // namespace corvanta
