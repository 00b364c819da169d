/*
 * Connects the state machine and the game keeper to the engine and the services. The ticker drives
 * Tick and Update through its events, StartFrom makes the first switch, and the private overrides
 * pass the keeper's calls on to the clock, purchases, analytics, dialogs, the upload and the map.
 */
#include "ui/states/states.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/time/time.h"
#include "services/analytics/analytics.h"
#include "services/global.h"
#include "services/localization/localization.h"
#include "services/store/iaps.h"
#include "tutorial/tutor.h"
#include "tutorial/tutorial_db.h"
#include "ui/dialogs/error_message.h"
#include "ui/states/game_state.h"
#include "ui/states/map_screen.h"

namespace corvanta {

void GameStatesTicker::Update() {
    if (Input::WentDown(Key::F))
        Screen::Instance().fullScreen = !Screen::Instance().fullScreen;
    OnUpdate();
}

States::States() {
    auto& ticker = Scene::Instance().root().Add<GameStatesTicker>("Ticker");
    ticker.OnFixedUpdate.Subscribe(*this, [this] { Tick(); });
    // Requests that a flush held back are carried out here, by frame, and not on fixed steps.
    ticker.OnUpdate.Subscribe(*this, [this] { Update(); });
}

// Defined here because the unique_ptr to Tutor needs the complete type to destroy it.
States::~States() = default;

GameStateBase* States::Current() { return dynamic_cast<GameStateBase*>(Instance().currentState()); }

void States::StartFrom(std::string_view startState) {
    // The flag is set before the look-up, so a name that matches no state uses up the one call
    // too.
    if (std::exchange(isStarted_, true))
        return;
    if (FSMState* state = StateNamed(startState))
        Switch(*state);
}

std::string States::Localize(std::string_view key) { return Localization::Localize(key); }

double States::fixedTime() const { return Time::fixedTime(); }

std::optional<Product> States::GetNextPendingPurchase() { return Iaps::GetNextPendingPurchase(); }

void States::ResolvePendingPurchase(const Product& product) { Iaps::ResolvePendingPurchase(product); }

void States::ReportEvent(const std::string& id, const EventParameters& parameters) {
    // Parameters come as none or as at least three pairs: the first three are read by position and
    // later ones are not sent.
    if (parameters.empty())
        return Analytics::Custom(id);
    Analytics::Custom(id, parameters.at(0).first, parameters.at(0).second, parameters.at(1).first,
                      parameters.at(1).second, parameters.at(2).first, parameters.at(2).second);
}

void States::ShowDiskFull() { ErrorMessageSimpleUI::Show(Localize("Error.Title"), Localize("Error.DiskFull")); }

void States::ShowCannotWrite() { ErrorMessageSimpleUI::Show(Localize("Error.Title"), Localize("Error.CannotWrite")); }

void States::ShowDiskUnreadable(std::function<void()> retry) {
    ErrorMessageSimpleUI::Show(Localize("Error.Title"), Localize("Error.DiskRead"), std::move(retry));
}

void States::UploadDatabase(const std::string& json) { Global::UploadDatabase(json); }

void States::EnterMap() { IMapScreen::Instance().SwitchToMap(); }

} // namespace corvanta
