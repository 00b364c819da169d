/*
 * Carries out the steps: reading their fields, listening for the player's action and passing
 * themselves to the screen. Start stores the tutor and calls the kind's Listen; a matching event
 * then reaches DoneIf, which asks the tutor for the next step. End undoes all of this, so a step
 * can be started again later. ShowOn takes no part in that cycle and needs no tutor.
 */
#include "tutorial/steps.h"

#include "simulation/game_keeper.h"
#include "simulation/map_logic.h"
#include "tutorial/conditions.h"
#include "tutorial/tutorial_state.h"

namespace corvanta::Tutorial {

// This is all the reading for kinds without a field of their own; the others call it first and
// then add theirs.
void Step::Read(const JsonReader& json, const DesignIds&) {
    json["windowKey"].Read(windowKey);
    json["image"].Read(image);
}

void Step::Start(Contexts& contexts, IStepTutor& tutor) {
    // Set before Listen, because ShowWindowStep subscribes to an event of the tutor itself.
    tutor_ = &tutor;
    Listen(contexts);
}

void Step::End(Contexts&) {
    // Entity listeners go with their entities, and the window's subscription goes with running_.
    // With tutor_ null, DoneIf ignores anything that still arrives.
    listeners_.Destroy();
    running_.EndOwned();
    tutor_ = nullptr;
}

void Step::DoneIf(bool isDone) const {
    // Keep this call last: going on to the next step ends this one, which clears tutor_ while the
    // event's handler is still running.
    if (isDone && tutor_)
        tutor_->NextStep();
}

// ---- What they read

void ShowWindowStep::Read(const JsonReader& json, const DesignIds& ids) {
    Step::Read(json, ids);
    json["buttonKey"].Read(buttonKey);
}

void BuildStep::Read(const JsonReader& json, const DesignIds& ids) {
    Step::Read(json, ids);
    building = ids.Building(json["building"]);
}

void UpgradeStep::Read(const JsonReader& json, const DesignIds& ids) {
    Step::Read(json, ids);
    upgrade = ids.Upgrade(json["upgrade"]);
}

void ResearchStep::Read(const JsonReader& json, const DesignIds& ids) {
    Step::Read(json, ids);
    research = ids.Research(json["research"]);
}

// ---- What they listen to

void ShowWindowStep::Listen(Contexts&) {
    // The callback holds this step's address, so running_ must drop it in End before the step goes
    // away.
    tutor_->OnTutorialWindowClose.Subscribe(running_, [this] { DoneIf(true); });
}

void SellEnergyStep::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnySellEnergyEventListener(this); }
void BuildStep::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyBuildingListener(this); }
void UpgradeStep::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyUpgradeListener(this); }
void ResearchStep::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyResearchListener(this); }
void SendEngineersStep::Listen(Contexts& contexts) {
    // Kept because OnAnyObstacle is not handed the contexts that its check needs.
    contexts_ = &contexts;
    // Both listeners share one entity, since listeners_ has room for one per context and a second
    // InGame would replace the first.
    const GameEntity listener = listeners_.InGame(contexts);
    listener.AddAnyEngineerSentEventListener(this);
    listener.AddAnyObstacleListener(this);
}

void SendEngineersStep::OnAnyObstacle(GameEntity, int, bool isActive) {
    // The condition is used once to read the world, without being started. If two obstacles stand
    // and one goes, Check is still true and the step waits; when the other goes too, the step is
    // done.
    DoneIf(!isActive && !HasObstaclesCondition().Check(*contexts_));
}
void RefillShipStep::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyActiveListener(this); }
void BuyStationStep::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyStationListener(this); }

void DestroyObstacleStep::Listen(Contexts& contexts) {
    listeners_.InGame(contexts).AddAnyObstacleListener(this);
    // The inventory belongs to the economic context, so this step needs an entity in each.
    // Whichever event fits first completes it.
    listeners_.InEconomy(contexts).AddAnyPlayerInventoryListener(this);
}

// A night away refills reactors by the thousand, and nobody is there to see the hint.
void RefillShipStep::OnAnyActive(GameEntity, bool value) {
    const MapLogic* logic = GameKeeper::Instance().Logic();
    // A building that stops working does not count, and neither does an event that comes while
    // there is no map logic to ask.
    DoneIf(value && logic && !logic->IsResumingGame());
}

// ---- How they are shown

void ShowWindowStep::ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const {
    // One call serves both to show and to hide, as show tells, and carries the same keys either
    // way.
    screen.SetTutorialWindow(image, captionKey, windowKey, buttonKey, show);
}

void SellEnergyStep::ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const {
    screen.SetTutorialSellEnergy(image, captionKey, windowKey, show);
}

void BuildStep::ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const {
    // The id sent to the screen is the one OnAnyBuilding compares with, so the building pointed at
    // is the one that completes the step.
    screen.SetTutorialBuild(image, captionKey, windowKey, building, show);
}

void UpgradeStep::ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const {
    screen.SetTutorialUpgrade(image, captionKey, windowKey, upgrade, show);
}

void ResearchStep::ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const {
    screen.SetTutorialResearch(image, captionKey, windowKey, research, show);
}

void SendEngineersStep::ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const {
    screen.SetTutorialSendEngineer(image, captionKey, windowKey, show);
}

void DestroyObstacleStep::ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const {
    screen.SetTutorialDestroyObstacle(image, captionKey, windowKey, show);
}

void RefillShipStep::ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const {
    screen.SetTutorialRefillShip(image, captionKey, windowKey, show);
}

void BuyStationStep::ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const {
    // No id goes along, as any station other than number 0 completes this step.
    screen.SetTutorialBuyStation(image, captionKey, windowKey, show);
}

} // namespace corvanta::Tutorial
