// What the panel offers, in the order of its pages. The cheats and the time tests act on the running session; on a
// screen without one they do nothing.

#include "devtools/panel/dev_panel_controller.h"
#include "engine/time/time.h"
#include "map/camera/strategic_camera_control.h"
#include "map/map_state.h"
#include "map/map_window.h"
#include "map/world/map_world.h"
#include "platform/ad_mediation.h"
#include "platform/preferences.h"
#include "services/analytics/analytics_tracker.h"
#include "services/diagnostics/log_reporter.h"
#include "services/notifications.h"
#include "services/store/purchases_manager.h"
#include "simulation/map_logic.h"
#include "tutorial/tutor.h"
#include "ui/dialogs/rate_game_state.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/hud/shared_ui.h"
#include "ui/loading/gdpr_state.h"
#include "ui/states/states.h"

namespace corvanta {
namespace {

// Handed to the camera control as it is, so it is in whatever unit that control measures distance.
constexpr float FAR_CAMERA_DISTANCE = 40;

// Logic() gives null while no session runs, and the cheat is then dropped without a message.
void Cheat(CheatType type) {
    if (MapLogic* logic = States::Instance().Logic())
        logic->PlayerCheat(type);
}

// Hands the map a time away as if the player had just come back; no clock is changed here. Both
// the map state and a running session are needed.
void SimulatePause(std::chrono::minutes away) {
    if (MapState* map = States::State<MapState>(); map && States::Instance().Logic())
        map->ResumeGame(away);
}

void CompleteTutorials() {
    MapLogic* logic = States::Instance().Logic();
    if (!logic)
        return;
    logic->CheatCompleteTutorials();
    // The logic has had its cheat by now; a sequence that is still running belongs to the tutor
    // and has to be completed there. Without a tutor or an active sequence there is nothing more
    // to do.
    if (Tutorial::Tutor* tutor = States::Instance().tutorial.get(); tutor && tutor->IsSequenceActive())
        tutor->CompleteCurrentSequence();
}

} // namespace

// Entries land in the grid in the order of these calls, those of the Add... methods included. The
// last argument of a button closes the page it sits on before its handler runs.
void DevPanelController::BuildMenu() {
    AddDevPanelPage();
    button(
        "Increase Max Camera Distance",
        [] {
            if (const MapWindow* window = MapWindow::TryInstance())
                window->world().cameraControl.devSetCameraMaxDistance(FAR_CAMERA_DISTANCE);
        },
        true);
    // The `true` on these two closes the Dialogs page alone, since each button closes the page
    // that made it; the root page stays.
    subButton("Dialogs", [](DevSubPanel& sub) {
        sub.button(
            "RateGame", [] { States::Instance().Push<RateGameState>(); }, true);
        sub.button(
            "GDPR", [] { States::Instance().Push<GDPRState>(); }, true);
    });
    // Made with an empty handler, which a click skips, because the real one needs the pointer kept
    // here to change the button's text.
    buttonSendLog_ = button("Send LOG To Server", {}, false);
    buttonSendLog_->OnClick([this] {
        buttonSendLog_->Text("Sending...");
        LogReporter::SEND_SAVE_AND_LOG(*this, std::nullopt, [this](bool, const std::string& id) {
            // The answer arrives some time after the click, so the pointer is tested again before
            // the label is changed.
            if (buttonSendLog_)
                buttonSendLog_->Text("Log ID: " + id);
        });
    });
    button(
        "send error test", [] { LogReporter::sendError("test"); }, false);
    button(
        "error test", [] { throw std::runtime_error("test"); }, false);
    subButton("Resources", [](DevSubPanel& sub) {
        sub.button(
            "Add", [] { Cheat(CheatType::AddResources); }, false);
        sub.button(
            "Add x2", [] { Cheat(CheatType::AddResourcesx2); }, false);
        sub.button(
            "Reset", [] { Cheat(CheatType::ResetResources); }, false);
    });
    button(
        "Reset Analytics State", [] { AnalyticsTracker::Instance().devResetState(); }, false);
    AddTimePages();
    button("Complete Tutorials", CompleteTutorials, false);
    subButton("GameSpeed", [](DevSubPanel& sub) {
        // Each handler copies its scale, as the loop variable is gone by the time of a click. The
        // entry 1 brings back normal speed.
        for (const int scale : {1, 5, 10})
            sub.button(
                std::to_string(scale), [scale] { Time::SetTimeScale(static_cast<float>(scale)); }, false);
    });
    button(
        "Notifications test", [] { Notifications::schedule(); }, false);
    button(
        "Reset Progress Super",
        [this] {
            States& states = States::Instance();
            // Play returns a reason only when it refuses the new game; an empty result means there
            // is nothing to show.
            if (const std::optional<std::string> why = states.Play(states.CreateNewGame(true)))
                ShowRefusal(*why);
        },
        false);
    button(
        "Show Log", [this] { ShowLog(); }, true);
    button(
        "Ad Mediation", [] { AdMediation::Instance().ShowDebugger(); }, true);
    AddLoadSavePage();
    button(
        "break purchases", [] { PurchasesManager::Instance().actionProcessPurchase = nullptr; }, true);
    AddSwitchGamePage();
}

void DevPanelController::AddDevPanelPage() {
    // The handlers capture the controller and not the page, because the page is already closed
    // when they run.
    subButton("DEV PANEL", [this](DevSubPanel& sub) {
        sub.button(
            "Show/Hide GAME UI", [this] { ToggleGameUI(); }, true);
        sub.button(
            "Hide DEV Panel", [this] { ToggleShowButton(); }, true);
        sub.button(
            "Exit Developer Mode",
            [this] {
                // DevToolsInitializer::Awake opens the panel when this key is 1, so it is deleted
                // and saved before the panel goes. Destroy comes last, as it takes away the
                // controller that the handler works on.
                Preferences::Instance().DeleteKey("su");
                Preferences::Instance().Save();
                Destroy();
            },
            true);
    });
}

void DevPanelController::AddTimePages() {
    subButton("Simulate Pause HH:MM", [](DevSubPanel& sub) {
        using std::chrono::hours, std::chrono::minutes;
        for (const minutes away :
             {minutes(hours(480)), minutes(hours(240)), minutes(hours(120)), minutes(hours(24)), minutes(hours(10)),
              minutes(hours(1)), minutes(30), minutes(15), minutes(hours(-1))}) {
            // The cast cuts towards zero and the rest is the minutes: 30 minutes gives 0 hours and
            // "00:30", 480 hours gives "480:00", and the last entry, an hour back, gives "-1:00".
            const auto whole = std::chrono::duration_cast<hours>(away);
            const std::string label = fmt::format("{:02}:{:02}", whole.count(), (away - whole).count());
            sub.button(
                label, [away] { SimulatePause(away); }, false);
        }
        sub.button(
            "Reset Resources", [] { Cheat(CheatType::ResetResources); }, false);
    });
}

void DevPanelController::ToggleGameUI() {
    // Both parts are looked up again for as long as either is missing, and one that is still
    // missing is passed over below.
    if (!top_ || !bottom_) {
        top_ = SharedTopUI::TryInstance();
        bottom_ = SharedUI::TryInstance();
    }
    if (top_)
        top_->SetActive(!top_->isActive());
    if (bottom_)
        bottom_->SetActive(!bottom_->isActive());
}

// Anything below 0.01 counts as hidden, which spares an exact comparison of floats: 0 becomes 1,
// while 0.5 or 1 becomes 0. Only the alpha changes.
void DevPanelController::ToggleShowButton() { showButton_.SetAlpha(showButton_.alpha() < 0.01f ? 1 : 0); }

} // namespace corvanta
