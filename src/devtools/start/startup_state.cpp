#include "devtools/start/startup_state.h"

#include "base/log.h"
#include "devtools/levels/map_editor_state.h"
#include "devtools/templates/station_editor_state.h"
#include "services/global.h"
#include "services/sound_manager.h"
#include "ui/loading/map_loading_state.h"
#include "ui/loading/start_up.h"

namespace corvanta {
namespace {

constexpr Point FIRST_LEVEL{100, 100};

/// The start screen makes the first template at least this large, so that there is room to paint.
constexpr int FIRST_TEMPLATE_SIZE = 20;

StaticDatabase& Current() { return *States::Instance().db(); }

} // namespace

void StartupState::OnEntered() {
    GameState::OnEntered();
    if (isStartedUp_)
        return Begin();
    window().SwitchLoading(true);
    Routines::Start(thisVisit(), StartUp());
}

// What the loading screen does before the game, but for the videos and the progress window.
Routine StartupState::StartUp() {
    try {
        Global::Instance().loadRemoteConfig();
        StartUp::InitAnalytics();
        const std::string database = co_await Global::Instance().DownloadDatabase();
        StartUp::LoadDesign(database);
        StartUp::InitServices();
        ui().StartRoutine(SoundManager::Instance().PreloadBase());
        isStartedUp_ = true;
        window().SwitchLoading(false);
        Begin();
    } catch (const std::exception& failure) {
        StartUp::ReportFailure(failure);
    }
}

void StartupState::Begin() {
    if (StaticDatabase* current = States::Instance().profiles().Current()) {
        UseProfile(*current);
        Refresh();
    } else {
        AddProfileClick();
    }
    if (IStateLoader* handedOver = std::exchange(loader, nullptr))
        handedOver->StateLoaded();
}

void StartupState::UseProfile(StaticDatabase& profile) { States::Instance().OnChangeProfile(profile); }

void StartupState::Refresh() {
    const Profiles& profiles = States::Instance().profiles();
    window().SetCurrentProfile(profiles.current, profiles.GetNames());
}

void StartupState::AddProfileClick() {
    UseProfile(States::Instance().profiles().AddAndSetCurrent());
    Refresh();
}

void StartupState::RemoveProfileClick() {
    Profiles& profiles = States::Instance().profiles();
    if (profiles.RemoveCurrent())
        UseProfile(*profiles.Current());
    Refresh();
}

void StartupState::ChangeProfileClick(const std::string& name) {
    Profiles& profiles = States::Instance().profiles();
    profiles.SetCurrent(name);
    if (StaticDatabase* chosen = profiles.Current())
        UseProfile(*chosen);
    Refresh();
}

// A profile without a name could not be told apart in the list.
void StartupState::ChangeProfileName(const std::string& name) {
    if (!name.empty())
        States::Instance().profiles().RenameCurrent(name);
    Refresh();
}

void StartupState::OpenLevelEditor() {
    LevelsDB& levels = Current().maps;
    if (levels.Maps().empty())
        levels.AddLevel(FIRST_LEVEL.x, FIRST_LEVEL.y);
    States::State<MapEditorState>()->level = levels.Maps().front();
    States::Change<MapEditorState>();
}

// Only pads the first template's grids: one that is larger already keeps its size, and every cell.
void StartupState::OpenStationEditor() {
    TemplatesDB& templates = Current().templates;
    if (templates.Templates().empty())
        templates.AddTemplate(FIRST_TEMPLATE_SIZE, FIRST_TEMPLATE_SIZE);
    const std::shared_ptr<TemplateData>& first = templates.Templates().front();
    if (first->width <= FIRST_TEMPLATE_SIZE && first->height <= FIRST_TEMPLATE_SIZE)
        first->Resize({FIRST_TEMPLATE_SIZE, FIRST_TEMPLATE_SIZE});
    States::State<StationEditorState>()->SetData(first);
    States::Change<StationEditorState>();
}

void StartupState::Play() {
    // The map would refuse too, but only once the loading screen is up, with nothing to go back to.
    if (const std::optional<std::string> why = States::Instance().WhyCannotPlay()) {
        Log::Warning("Cannot play: {}", *why);
        return window().ShowStatus(*why);
    }
    States::Change<MapLoadingState>();
}

// A save that is not held yet is read first, so that its purchases are kept.
void StartupState::ClearSave() {
    States& states = States::Instance();
    if (!states.getLastSave())
        states.LoadPlayerProgress();
    states.SetPlayerSave(states.CreateNewGame(false));
}

} // namespace corvanta
