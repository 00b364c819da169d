// The three save slots, and saves fetched back from the server. Nothing replaces a game until what comes in has passed
// the checks that a save file passes and the profile in use can play it; a slot whose file cannot be read keeps that
// file aside, as it does at a start.

#include "base/log.h"
#include "devtools/panel/dev_panel_controller.h"
#include "engine/assets/assets.h"
#include "engine/widgets/input_field.h"
#include "platform/deployment.h"
#include "platform/preferences.h"
#include "platform/web.h"
#include "services/diagnostics/log_reporter.h"
#include "simulation/save/save_files.h"
#include "ui/states/states.h"

namespace corvanta {

namespace {

constexpr std::string_view LOAD_ENTRY = "load save from server";

} // namespace

void DevPanelController::AddLoadSavePage() {
    buttonLoadSave_ = subButton(std::string(LOAD_ENTRY), [this](DevSubPanel& sub) {
        DevGrid& grid = sub.gridLayout();
        grid.SetCellSize(grid.cellSize() * 2.f);
        auto& field = Assets::GetTemplate("DEV/DevInputField")->Instantiate<InputField>(grid);
        // Read before the page, and the field with it, goes.
        sub.button(
            "load",
            [this, &sub, &field] {
                const std::string id = field.text();
                sub.close();
                LoadSave(id);
            },
            false);
    });
}

// The answer comes after the page has gone, so the entry that stays on the root page carries it.
void DevPanelController::LabelLoadEntry(std::string_view outcome) {
    if (buttonLoadSave_)
        buttonLoadSave_->Text(fmt::format("{} ({})", LOAD_ENTRY, outcome));
}

void DevPanelController::AddSwitchGamePage() {
    buttonSwitchGame_ = subButton("SWITCH GAME", [this](DevSubPanel& sub) {
        for (const std::string_view slot : SAVE_SLOTS) {
            SimpleButton& choice = sub.button(
                std::string(slot), [this, slot] { SwitchGame(std::string(slot)); }, true);
            if (slot == States::Instance().SAVE_PATH())
                choice.setColor("green"); // The slot in use.
        }
    });
    RefreshSwitchLabel();
}

void DevPanelController::RefreshSwitchLabel() {
    if (buttonSwitchGame_)
        buttonSwitchGame_->Text("SWITCH GAME (" + Preferences::Instance().GetString("CUSTOM_SAVE", "save.json") + ")");
}

void DevPanelController::SwitchGame(const std::string& name) {
    States& states = States::Instance();
    if (states.SAVE_PATH() == name)
        return;
    if (const std::optional<std::string> why = states.PlayFile(name))
        return ShowRefusal(*why);
    Preferences::Instance().SetString("CUSTOM_SAVE", name);
    Preferences::Instance().Save();
    RefreshSwitchLabel();
}

void DevPanelController::LoadSave(const std::string& logId) {
    if (!LogReporter::IsLogId(logId))
        return FailToLoad(fmt::format("a log id is 1 to {} digits", LogReporter::MOST_LOG_ID_DIGITS));
    const std::string url = Deployment::Instance().settings().ServerUrl("/log/" + logId);
    SetStatus("Loading " + logId + "...");
    LabelLoadEntry("loading log " + logId);
    Web::Instance().Get(*this, url, [this, logId](const WebResponse& response) {
        if (!response.isSuccess())
            return FailToLoad(response.error);
        PlayerSave save;
        try {
            save = SaveFiles::Parse(response.text, "log " + logId);
        } catch (const std::runtime_error& failure) {
            return FailToLoad(failure.what());
        }
        const std::string loaded = fmt::format("Loaded log {} into {}", logId, States::Instance().SAVE_PATH());
        SetStatus(loaded); // Before the map, which says so here if it does not open after all.
        if (const std::optional<std::string> why = States::Instance().Play(std::move(save)))
            return FailToLoad(*why);
        LabelLoadEntry("loaded log " + logId);
        Log::Info("{}", loaded);
    });
}

void DevPanelController::FailToLoad(const std::string& why) {
    Log::Warning("The save was not loaded: {}", why);
    ShowRefusal("error: " + why);
    LabelLoadEntry("failed");
}

} // namespace corvanta
