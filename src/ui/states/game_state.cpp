/*
 * Ties each visit of a screen state to its UI in the scene: entry looks the UI up and shows it,
 * pause and resume are passed on to it, and Exit ends what the visit owns and hides it. If no UI
 * was found, the state still becomes current and the calls to the UI are skipped.
 */
#include "ui/states/game_state.h"

#include "base/log.h"
#include "base/type_name.h"
#include "engine/scene/scene.h"
#include "services/assets/async_utils.h"
#include "simulation/map_logic.h"

namespace corvanta {

void GameStateBase::OnEntered() {
    AsyncUtils::SetCurrentState(typeid(*this));
    ui_ = nullptr;
    // The type must match exactly, so a class derived from uiType() is not taken. The first
    // enabled match wins.
    Scene::Instance().canvas().ForEach<StateUI>([this](StateUI& ui) {
        if (!ui_ && ui.isEnabled() && typeid(ui) == uiType())
            ui_ = ui;
    });

    if (ui_) {
        std::vector<const StateUI*> below;
        for (const FSMState* state : fsm.coveredStates())
            if (const auto* screen = dynamic_cast<const GameStateBase*>(state); screen && screen->ui_)
                below.push_back(screen->ui_.get());
        ui_->BringOver(below);
        // Set before Show, so a CloseScreen called from there already reaches this state.
        ui_->shownBy_ = this;
        ui_->Show();
    } else
        Log::Warning("Invalid UI. Current level : {}, gui : {}", Scene::Instance().name(), TypeName(uiType()));
    Log::Info("{} OnEnter", logName());
}

void GameStateBase::AboutToExit() {
    if (ui_)
        ui_->AboutToHide();
}

void GameStateBase::Exit() {
    Log::Info("{} OnExit", logName());
    visit_.EndOwned();
    // Emptied before Hide, so isOpen() is already false while the UI hides.
    if (const Handle<StateUI> ui = std::exchange(ui_, nullptr)) {
        ui->shownBy_ = nullptr;
        ui->Hide();
    }
}

void GameStateBase::Pause() {
    if (ui_)
        ui_->Pause();
}

void GameStateBase::Resume() {
    AsyncUtils::SetCurrentState(typeid(*this));
    if (ui_)
        ui_->Resume();
}

void GameStateBase::Tick() {
    if (MapLogic* logic = States::Instance().Logic())
        logic->Tick();
}

MapLogic& GameStateBase::Logic() {
    MapLogic* const logic = States::Instance().Logic();
    if (logic == nullptr)
        throw std::logic_error("No session is running");
    return *logic;
}

std::string GameStateBase::logName() const { return TypeName(typeid(*this)); }

} // namespace corvanta
