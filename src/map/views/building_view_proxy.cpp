/*
 * Keeps one building's view, listeners and status icon in step with its entity. Init stores what
 * it is given, starts loading a view template and begins to listen; SetPrefab puts the view in
 * place and hands it the flags remembered until then. Entity events lead to ModelChanged and to
 * the two methods that choose a BuildingState, which setState turns into an icon. Deinit stops
 * loading and listening before DeinitInternal clears the pointers, at once or after the
 * demolition. The engineers' proxy also queues trips until its view can take them.
 */
#include "map/views/building_view_proxy.h"

#include "base/random.h"
#include "data/settings.h"
#include "engine/animation/animator.h"
#include "map/views/engineer_building_view.h"
#include "map/views/refiller_building_view.h"
#include "simulation/map_logic_info.h"

#include <algorithm>

namespace corvanta {
namespace {

/// A ship is worth having when one tank of fuel earns this many times its price.
constexpr double WORTHWHILE_RETURN = 1.05;

} // namespace

// Both bounds count as Ok. With a warning rate of 0.1, for example, 0.8 gives Zzz, 1.05 gives Ok
// and 1.2 gives Sparks.
BuildingState StateOfSupply(EngNotation rate) {
    if (rate < 1.0 - Settings::BUILDING_WARNING_RATE)
        return BuildingState::Zzz;
    return rate > 1.0 + Settings::BUILDING_WARNING_RATE ? BuildingState::Sparks : BuildingState::Ok;
}

void BuildingViewProxy::Init(IMapLogicInfo& logic, Contexts& contexts, const BuildingData& data, GameEntity entity) {
    logic_ = &logic;
    contexts_ = &contexts;
    data_ = &data;
    entity_ = entity;
    SetPosition(MapUtils::CoordsToVector(entity.position().value));

    visualUpgradeLevel_ = logic.GetBuildingProto(data.name).visualUpgradeLevel;
    LoadView();

    Listen(true);

    ModelChanged();
    UpdateShipState();
    UpdateOreConverterState();
}

// ---- The view

void BuildingViewProxy::LoadView() {
    viewPrefabAsset_ = data_->getView(visualUpgradeLevel_);
    // An upgrade can come while the previous template is still loading; that load must not deliver
    // its view afterwards.
    loadPrefabRoutine_.Stop();
    loadPrefabRoutine_ = StartRoutine(AsyncUtils::InstantiatePrefab<BuildingView>(viewPrefabAsset_, this));
}

void BuildingViewProxy::SetPrefab(const ViewTemplate& prefab) {
    // The old view goes through both passes without an effect, and view_ is already null by then,
    // so calls that arrive meanwhile skip it.
    if (BuildingView* const old = std::exchange(view_, nullptr)) {
        old->DeinitFirstPass();
        old->DeinitSecondPass();
        old->Destroy();
    }
    view_ = &prefab.Instantiate<BuildingView>(*this);
    view_->Init(*logic_, *contexts_, *data_, entity_);
    // The new view missed earlier calls to Listen and UpdateRefiller, so it gets their last values
    // from the proxy's own flags.
    view_->Listen(isListening_);
    view_->UpdateRefiller(hasRefiller_);
    ModelChanged();
}

void BuildingViewProxy::BuildingProtoUpdated(int level) {
    if (std::exchange(visualUpgradeLevel_, level) == level)
        return;
    // The comparison is with the template last asked for, even if it is still loading. When it is
    // unchanged and no view exists yet, nothing is lost, because BuildingView::Init reads the
    // level itself.
    if (data_->getView(level) != viewPrefabAsset_)
        LoadView();
    else if (view_)
        view_->Upgraded(level);
}

void BuildingViewProxy::ModelChanged() {
    if (view_)
        view_->ModelChanged();
}

void BuildingViewProxy::OnActive(GameEntity, bool) {
    ModelChanged();
    UpdateShipState();
}

void BuildingViewProxy::UpdateRefiller(bool hasRefiller) {
    hasRefiller_ = hasRefiller;
    if (view_)
        view_->UpdateRefiller(hasRefiller);
}

void BuildingViewProxy::TryToRequestRefill(const Handle<SceneObject>& target) {
    if (auto* refiller = dynamic_cast<RefillerBuildingView*>(view_))
        refiller->RequestRefill(target);
}

void BuildingViewProxy::Listen(bool on) {
    // Returning when nothing changes keeps the listeners from being added or removed twice.
    // Listening cannot start without an entity, which is the case after DeinitInternal.
    if (isListening_ == on || (on && !entity_))
        return;
    isListening_ = on;
    if (on) {
        entity_.AddActiveListener(this);
        entity_.AddShipListener(this);
        entity_.AddOreConverterListener(this);
    } else {
        entity_.RemoveActiveListener(this);
        entity_.RemoveShipListener(this);
        entity_.RemoveOreConverterListener(this);
    }
    if (view_)
        view_->Listen(on);
}

void BuildingViewProxy::postResume() {
    ModelChanged();
    UpdateShipState();
    UpdateOreConverterState();
    if (view_)
        view_->xpostResume();
}

// ---- The status icon

void BuildingViewProxy::UpdateShipState() {
    if (!entity_.hasShip() || !entity_.hasActive())
        return;
    if (!entity_.active().value || entity_.ship().convertersCount == 0)
        return setState(BuildingState::Zzz);

    // Production times lifetime is what one tank earns. A ship that costs 1000 needs about 1050:
    // 10.6 over 100 seconds makes 1060 and is Ok, while 10.4 makes 1040 and shows the exclamation
    // mark.
    const EngNotation income =
        logic_->GetShipEffectiveProduction(entity_, buffer_) * logic_->GetBuildingProto(data_->name).lifetimeSeconds;
    setState(income >= data_->cost * WORTHWHILE_RETURN ? BuildingState::Ok : BuildingState::Exclamation);
}

void BuildingViewProxy::UpdateOreConverterState() {
    if (!entity_.hasOreConverter())
        return;
    const OreConverterComponent& converter = entity_.oreConverter();
    setState(StateOfSupply(converter.notClampedProduction / converter.protoProduction));
}

void BuildingViewProxy::setState(BuildingState state) {
    // An unchanged state returns early, so its icon keeps moving without a jump to a new random
    // offset.
    if (std::exchange(state_, state) == state)
        return;
    for (const auto& [shownFor, icon] : icons_)
        icon->SetActive(shownFor == state);
    // Ok only hides the other icons. It must not go further, since AddStatusIcon has no picture
    // for it.
    if (state == BuildingState::Ok)
        return;

    // This is a reference into the map, so the icon made below is stored for the next time the
    // state returns.
    SceneObject*& icon = icons_[state];
    if (icon == nullptr)
        icon = &AddStatusIcon(*this, state, BuildingView::OffsetOf(*data_));
    icon->GetComponent<Animator>()->SetFloat("offset", Random::Value());
}

// ---- The end

void BuildingViewProxy::Deinit(bool animated) {
    // A view that arrived during the demolition would replace the one that plays it.
    loadPrefabRoutine_.Stop();
    // The listeners are removed through entity_, so this has to come before DeinitInternal empties
    // it.
    Listen(false);

    if (view_)
        view_->DeinitFirstPass();
    if (!animated || view_ == nullptr)
        return DeinitInternal();
    setState(BuildingState::Ok);
    // The proxy keeps its entity and data until the effect ends, and the callback then finishes
    // the work.
    view_->AnimateDestroy([this] { DeinitInternal(); });
}

void BuildingViewProxy::DeinitInternal() {
    logic_ = nullptr;
    data_ = nullptr;
    entity_ = {};
    if (BuildingView* const view = std::exchange(view_, nullptr))
        view->DeinitSecondPass();
    Destroy();
}

// ---- The engineers' base

void EngineersBuildingViewProxy::TryToSendEngineer(GameEntity target, const Handle<SceneObject>& pos) {
    if (auto* base = dynamic_cast<EngineerBuildingView*>(view()))
        base->RequestRepair(target, pos);
    else if (const auto trip = std::ranges::find(sentEngineers_, target, &Trip::obstacle); trip != sentEngineers_.end())
        trip->place = pos;
    else
        sentEngineers_.push_back({target, pos});
}

void EngineersBuildingViewProxy::TryToRecallEngineer(GameEntity target) {
    if (auto* base = dynamic_cast<EngineerBuildingView*>(view()))
        base->ReturnAstronaut(target);
    else
        std::erase_if(sentEngineers_, [&](const Trip& trip) { return trip.obstacle == target; });
}

void EngineersBuildingViewProxy::ModelChanged() {
    BuildingViewProxy::ModelChanged();
    // SetPrefab calls this after the view's Init, which is when waiting trips are handed over. The
    // exchange empties the list, so a later change does not send them again.
    if (auto* base = dynamic_cast<EngineerBuildingView*>(view()))
        for (const Trip& trip : std::exchange(sentEngineers_, {}))
            base->RequestRepair(trip.obstacle, trip.place);
}

void EngineersBuildingViewProxy::Deinit(bool animated) {
    BuildingViewProxy::Deinit(animated);
    sentEngineers_.clear();
}

} // namespace corvanta
