#include "simulation/game_keeper.h"

#include "base/json.h"
#include "base/log.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "simulation/map_logic.h"
#include "simulation/save/new_game.h"

#include <algorithm>

namespace corvanta {

GameKeeper::GameKeeper() = default;
GameKeeper::~GameKeeper() = default;

void GameKeeper::OnProfilesLoaded(Profiles profiles) {
    profiles_ = std::move(profiles);
    SetDb(profiles_.Current());
}

void GameKeeper::OnChangeProfile(StaticDatabase& profile) {
    SetDb(&profile);
    profile.Init();
}

void GameKeeper::SetDb(const StaticDatabase* profile) {
    const auto found = std::ranges::find(profiles_.dbs, profile, [](const auto& listed) { return listed.get(); });
    if (profile != nullptr && found == profiles_.dbs.end())
        throw std::invalid_argument("The profile \"" + profile->name + "\" is not one of the loaded profiles");
    db_ = profile ? *found : nullptr;
}

void GameKeeper::SaveDB() {
    UploadDatabase(ToJson(profiles_));
    Log::Info("Update and Upload Complete");
}

void GameKeeper::SetSavePath(const std::string& name) {
    if (Files::IsPlainName(name))
        savePath_ = name;
    else
        Log::Error("\"{}\" is not a name for a save file; {} stays in use", name, savePath_);
}

PlayerSave& GameKeeper::Save() {
    if (!save_ && !LoadPlayerProgress())
        SetPlayerSave(CreateNewGame(false));
    return *save_;
}

void GameKeeper::OnceSaveIsRead(std::function<void()> then) {
    try {
        Save();
    } catch (const SaveUnreadable&) {
        return ShowDiskUnreadable([this, then = std::move(then)]() mutable { OnceSaveIsRead(std::move(then)); });
    }
    then();
}

void GameKeeper::SetPlayerSave(PlayerSave save) {
    save_ = std::move(save);
    try {
        const std::string json = ToJson(*save_);
        Log::Info("Save: {}", json);
        Preferences::Instance().Save();
        files_.Write(savePath_, json);
    } catch (const std::runtime_error& error) {
        isSaveWritten_ = false;
        Log::Error("The game could not be saved: {}", error.what());
        return ShowDiskFull();
    }
    isSaveWritten_ = true;
    SaveWritten();
}

bool GameKeeper::LoadPlayerProgress() {
    std::optional<PlayerSave> loaded = files_.Load(savePath_);
    if (!loaded)
        return false;
    save_ = std::move(loaded);
    return true;
}

bool GameKeeper::HasPlayerProgress() const {
    const std::optional<PlayerSave> save = SaveFiles::Peek(savePath_);
    return save && save->tutorial.stage != 0;
}

PlayerSave GameKeeper::CreateNewGame(bool fullReset) const {
    return fullReset || !save_ ? NewGame() : NewGameKeepingPurchases(*save_);
}

MapLogic& GameKeeper::BeginSession() {
    EndSession();
    logic_ = std::make_unique<MapLogic>(*this);
    return *logic_;
}

void GameKeeper::EndSession() {
    if (logic_)
        endedSessions_.emplace_back(std::move(logic_))->Deinit();
}

void GameKeeper::FreeEndedSessions() { endedSessions_.clear(); }

} // namespace corvanta
