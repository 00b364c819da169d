/*
 * Runs a play session on the map from entry to exit. OnEntered builds the simulation from the
 * save, attaches the window and listeners to it, and replays the time away; Exit takes these apart
 * before the session itself ends. While the map is the current state, Tick drives the offers.
 * Simulation events come back through listener methods, which switch state on an ascension or show
 * and hide the super ship. Code that goes through Logic() needs a session under way.
 */
#include "map/map_state.h"

#include "base/log.h"
#include "data/player_save.h"
#include "data/settings.h"
#include "engine/time/time.h"
#include "map/markers/map_draw_buildings_state.h"
#include "map/markers/map_erase_buildings_state.h"
#include "map/resume/offline_catch_up.h"
#include "map/resume/resume_game_state.h"
#include "map/world/map_view.h"
#include "map/world/map_world.h"
#include "platform/clock.h"
#include "services/analytics/analytics.h"
#include "services/analytics/split_test.h"
#include "services/global.h"
#include "services/notifications.h"
#include "services/sound_manager.h"
#include "services/store/purchases_manager.h"
#include "simulation/map_logic.h"
#include "tutorial/tutor.h"
#include "tutorial/tutorial_db.h"
#include "ui/hud/right_panel_ui.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/hud/shared_ui.h"
#include "ui/loading/ascension_loading_state.h"
#include "ui/shops/subsidy_state.h"
#include "ui/widgets/safe_zone.h"

namespace corvanta {
namespace {

constexpr TimeSpan SHORTEST_ABSENCE_TO_REPORT = std::chrono::minutes(30);

} // namespace

void MapUI::Show() {
    ScreenUI::Show();
    SharedUI::Instance().Show();
    SharedTopUI::Instance().Show();
    RightPanelUI::Instance().SetActive(true);
    window().world().SetShown(true);
}

// The bars go with the map: the developer's screens, which follow it, have none.
void MapUI::Hide() {
    ScreenUI::Hide();
    SharedUI::Instance().SetActive(false);
    SharedTopUI::Instance().SetActive(false);
    RightPanelUI::Instance().SetActive(false);
    window().world().SetShown(false);
}

// ---- The session

std::optional<std::string> MapState::WhyCannotEnter() const { return States::Instance().WhyCannotPlay(); }

// The session begins from the save, so the map is not entered before the save is held.
void MapState::SwitchToMap(IStateLoader* loader) {
    States::Instance().OnceSaveIsRead([this, loader] {
        // Held until OnEntered, which takes it out as it reports, so a later entry without a
        // loader reports to nobody.
        loader_ = loader;
        fsm.Switch(*this);
    });
}

void MapState::OnEntered() {
    GameState::OnEntered();
    // Comes first because the tutor, the listeners and the first tick below use the session's
    // logic.
    StartSession();

    nextMoneyOfferTime_ = nextScienceOfferTime_ = Time::time() + Settings::FIRST_OFFER_DELAY_SECONDS;
    Ads::AddListener(*this);
    States::Instance().tutorial->Init(Logic().contexts(), TutorialDB::Of(*States::Instance().db()));
    SafeZoneAnchor2::UpdateInstances();
    SoundManager::Instance().PlayMusicSequence();
    Logic().contexts().game().ascensionEntity().AddAscensionListener(this);
    Logic().Tick();
    tutorial_.Init(*this); // After the first tick, which turns the camera to the stations: a hint turns it back.
    analyticsListener_.Init(Logic().contexts(), Logic());
    if (IStateLoader* loader = std::exchange(loader_, nullptr))
        loader->StateLoaded();

    // Gives the first return a starting point in case no pause was seen before it.
    pausedTime_ = Clock::Instance().utcNow();
    Global::Instance().ApplicationPaused.Subscribe(thisVisit(), [this](bool paused) { ApplicationPaused(paused); });
    LaunchSuperShipIfDue();
    PurchasesManager::Instance().init();
    SplitTest::postInit();
}

// The logic is filled from the save before the level is read from it, and the listener and window
// are attached before ResumeGame, which needs the map view. Saved time away is replayed unless the
// game is new.
void MapState::StartSession() {
    States& states = States::Instance();
    const StaticDatabase& db = *states.db();
    const PlayerSave save = states.Save();
    if (save.IsNewGame())
        Analytics::FirstInteraction("Map");

    MapLogic& logic = states.BeginSession();
    logic.Init(db, save);
    level_ = logic.contexts().game().ascension().value;
    map_ = *db.maps.FindLastLevelData(level_);
    glidedStage_.reset();
    gameListener_ = logic.CreateGameListener();
    gameListener_.AddAnySuperShipActiveListener(this);
    states.tutorial = std::make_unique<Tutor>();

    window().PreInit(logic, map(), db);
    window().mapView().OnSuperShipArrived.Subscribe(thisVisit(), [] { Logic().DespawnSuperShip(); });
    if (!save.economic.IsNewGame())
        ResumeGame(save.economic.GetSpentTime());
}

void MapState::Exit() {
    analyticsListener_.Deinit();
    tutorial_.Deinit();
    // Moved out first, so States no longer holds the tutor while it is being shut down; it is
    // destroyed at the end of this statement.
    if (const auto tutor = std::move(States::Instance().tutorial))
        tutor->Deinit();
    Ads::RemoveListener(*this);
    gameListener_.Reset();
    window().Deinit();
    States::Instance().EndSession();
    map_.reset();
    GameState::Exit();
}

void MapState::Pause() {
    tutorial_.Deinit();
    GameState::Pause();
}

void MapState::Resume() {
    GameState::Resume();
    tutorial_.Init(*this);
}

void MapState::Tick() {
    GameState::Tick();
    if (isCurrent())
        UpdateOffers();
}

void MapState::OnAscension(GameEntity, int value) {
    // The level the session was loaded with needs no reload. Another value goes through the
    // loading state, and that switch leaves the map.
    if (value == level_)
        return;
    auto& loading = *States::State<AscensionLoadingState>();
    loading.value = value;
    fsm.Switch(loading);
}

// ---- Time away

void MapState::ApplicationPaused(bool paused) {
    Log::Info("Application paused: {}", paused);
    const DateTime now = Clock::Instance().utcNow();
    if (paused) {
        pausedTime_ = now;
        Notifications::schedule();
    } else {
        Notifications::cancelAll();
        // A pause at 12:00 and a return at 12:45 replay 45 minutes. Notifications are scheduled
        // after this, so they start from the caught-up state.
        ResumeGame(now - pausedTime_);
        Notifications::scheduleFromNow();
    }
}

void MapState::ResumeGame(TimeSpan spentTime) {
    // The views do not hear the replay's changes, and are brought up to date on every way out of it. They listen again
    // even if it fails.
    struct Replay {
        const MapWindow& window;
        explicit Replay(const MapWindow& window) : window(window) { window.mapView().BeginReplay(); }
        Replay(const Replay&) = delete;
        Replay& operator=(const Replay&) = delete;
        ~Replay() {
            if (MapView* view = window.findMapView())
                view->EndReplay();
        }
    } replay(window());

    const std::optional<OfflineEarnings> earnings =
        CatchUp(Logic(), spentTime, [this] { window().mapView().postResume(); });
    // No result, or less than half an hour, shows no dialog; exactly 30 minutes does. The dialog
    // is pushed while the guard above still holds, so the views are brought up to date after it.
    if (earnings && earnings->time >= SHORTEST_ABSENCE_TO_REPORT)
        showResumeGameState(earnings->time, earnings->money, earnings->science);
}

void MapState::showResumeGameState(TimeSpan spentTime, EngNotation money, EngNotation science) {
    auto& dialog = *States::State<ResumeGameState>();
    dialog.spentTime = spentTime;
    dialog.money = money;
    dialog.science = science;
    fsm.Push(dialog);
}

// ---- Offers and the super ship

void MapState::UpdateOffers() {
    // Money and science follow the same three cases. An offer is hidden until its time comes; if
    // it is then worth nothing, its timer restarts and the panel is left as it is for this tick.
    // For an offer due at 100 seconds and a delay of 60, the next try is at 160.
    RightPanelUI& panel = RightPanelUI::Instance();
    if (Time::time() < nextMoneyOfferTime_)
        panel.showMoneyOffer(false);
    else if (Logic().getMoneyOfferReward(1).isZero())
        MoneyOfferClosed();
    else
        panel.showMoneyOffer(true);

    if (Time::time() < nextScienceOfferTime_)
        panel.showScienceOffer(false);
    else if (Logic().getScienceOfferReward(1).isZero())
        ScienceOfferClosed();
    else
        panel.showScienceOffer(true);
}

void MapState::MoneyOfferClosed() { nextMoneyOfferTime_ = Time::time() + Settings::OFFER_DELAY_SECONDS; }

void MapState::ScienceOfferClosed() { nextScienceOfferTime_ = Time::time() + Settings::OFFER_DELAY_SECONDS; }

void MapState::OnSubsidyClick() {
    if (isCurrent())
        fsm.Push<SubsidyState>();
}

void MapState::LaunchSuperShipIfDue() {
    // Neither entering nor leaving the map resets this time, so coming back within the interval
    // launches no second ship.
    if (nextSuperShipSpawnTime_ >= Time::time())
        return;
    nextSuperShipSpawnTime_ = Time::time() + Settings::SUPERSHIP_SPAWN_INTERVAL;
    Logic().SpawnSuperShip();
}

// Closes a loop: spawning in the logic raises this and shows the ship, its arrival despawns it in
// the logic, and that raises this again to hide it.
void MapState::OnAnySuperShipActive(GameEntity entity) {
    if (entity.isSuperShipActive())
        window().mapView().ActivateSuperShip();
    else
        window().mapView().DeactivateSuperShip();
}

// ---- For the screens over the map

void MapState::sellEnergy() {
    Logic().PlayerSellEnergy();
    SharedTopUI::Instance().sellButton.PlaySellAnim();
}

void MapState::StartBuilding(const BuildingData& building, std::optional<Point> cell) {
    auto& mode = *States::State<MapDrawBuildingsState>();
    mode.currentBuilding = &building;
    fsm.Push(mode);
    // Without a cell the mode opens with nothing drawn. The second check skips drawing if the push
    // did not leave this mode in front.
    if (cell && mode.isCurrent())
        mode.Draw(1, *cell);
}

FSMState& MapState::eraseMode() { return *States::State<MapEraseBuildingsState>(); }

Point MapState::GetCameraPosition() const { return window().world().cameraControl.GetCameraPosition(); }

} // namespace corvanta
