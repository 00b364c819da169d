/*
 * Holds the design profile in play, the current save and the running session, and moves the save
 * between memory and its file. A save comes from memory, then the file, then a new game, and
 * SetPlayerSave is where a current save gets written. Both ways into the map, Play and PlayFile,
 * put the save through WhyCannotPlay before they change anything, and call EnterMap last because
 * the map begins from the save then held. Ended sessions are parked in a list until
 * FreeEndedSessions, so a session can end itself from within its own tick.
 */
#include "simulation/game_keeper.h"

#include "base/json.h"
#include "base/log.h"
#include "data/design/static_database.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "simulation/map_logic.h"
#include "simulation/save/new_game.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvanta {

GameKeeper::GameKeeper() = default;
GameKeeper::~GameKeeper() = default;

void GameKeeper::OnProfilesLoaded(Profiles profiles) {
    profiles_ = std::move(profiles);
    // Must follow the move, because SetDb looks the profile up in profiles_.
    SetDb(profiles_.Current());
}

void GameKeeper::OnChangeProfile(StaticDatabase& profile) {
    // Comes first because it throws for a profile that is not in the list, which then is not
    // initialised.
    SetDb(&profile);
    profile.Init();
}

void GameKeeper::SetDb(const StaticDatabase* profile) {
    // Compares addresses, not names: a copy of a listed profile is not found.
    const auto found = std::ranges::find(profiles_.dbs, profile, [](const auto& listed) { return listed.get(); });
    if (profile != nullptr && found == profiles_.dbs.end())
        throw std::invalid_argument("The profile \"" + profile->name + "\" is not one of the loaded profiles");
    // Copies the list's shared pointer, so db_ shares ownership with it. A null profile clears
    // db_.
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
    // SetPlayerSave fills save_ before it tries to write, so the dereference below holds even when
    // the disk refuses the new game.
    if (!save_ && !LoadPlayerProgress())
        SetPlayerSave(CreateNewGame(false));
    return *save_;
}

void GameKeeper::OnceSaveIsRead(std::function<void()> then) {
    try {
        Save();
    } catch (const SaveUnreadable&) {
        // Hands `then` on to the retry, which moves it again on each further attempt; the lambda
        // is mutable for that reason. This return also keeps the moved-from `then` below from
        // being called.
        return ShowDiskUnreadable([this, then = std::move(then)]() mutable { OnceSaveIsRead(std::move(then)); });
    }
    // Stands outside the try, so a SaveUnreadable thrown by `then` itself is not taken for a
    // failed read and retried.
    then();
}

void GameKeeper::SetPlayerSave(PlayerSave save) {
    // Done before any writing, so play goes on with this save even if the file cannot be written.
    save_ = std::move(save);
    try {
        const std::string json = ToJson(*save_);
        Log::Info("Save: {}", json);
        Preferences::Instance().Save();
        files_.Write(savePath_, json);
    } catch (const DiskFull& error) {
        isSaveWritten_ = false;
        Log::Error("The game could not be saved: {}", error.what());
        return ShowDiskFull();
    } catch (const std::runtime_error& error) {
        isSaveWritten_ = false;
        Log::Error("The game could not be saved: {}", error.what());
        return ShowCannotWrite();
    }
    // Set before the event is raised, so listeners that ask isSaveWritten get true. The event is
    // outside the try: an error thrown by a listener is not reported as a failed write.
    isSaveWritten_ = true;
    SaveWritten();
}

bool GameKeeper::LoadPlayerProgress() {
    std::optional<PlayerSave> loaded = files_.Load(savePath_);
    if (!loaded)
        return false;
    // Reached only with a save in hand, so a missing or broken file leaves the held one as it was.
    save_ = std::move(loaded);
    return true;
}

bool GameKeeper::HasPlayerProgress() const {
    // Asks the file, not save_, so progress that has not been written does not count.
    const std::optional<PlayerSave> save = SaveFiles::Peek(savePath_);
    return save && save->tutorial.stage != 0;
}

PlayerSave GameKeeper::CreateNewGame(bool fullReset) const {
    // With no save held there are no purchases to carry over, so even a partial reset gives a
    // plain new game.
    return fullReset || !save_ ? NewGame() : NewGameKeepingPurchases(*save_);
}

MapLogic& GameKeeper::BeginSession() {
    EndSession();
    logic_ = std::make_unique<MapLogic>(*this);
    return *logic_;
}

void GameKeeper::EndSession() {
    // The session is moved into the list before Deinit runs, so Logic() is already null during the
    // teardown and a nested EndSession does nothing.
    if (logic_)
        endedSessions_.emplace_back(std::move(logic_))->Deinit();
}

void GameKeeper::FreeEndedSessions() { endedSessions_.clear(); }

// ---- Into the map

std::optional<std::string> GameKeeper::WhyCannotPlay(const PlayerSave& save) const {
    if (!db_)
        return "No design profile is loaded yet";
    const LevelData* level = db_->maps.FindLastLevelData(save.map.id);
    if (!level)
        return fmt::format("The profile \"{}\" has no level to play", db_->name);
    const StationInfo* first = level->GetStation(0);
    // The pointer is tested before its templateId is read; the order of the two conditions
    // matters.
    if (StationInfo::IsNullOrEmpty(first) || !db_->templates.FindTemplate(first->templateId))
        return fmt::format("The level \"{}\" has no station 0 with a template", level->name);
    return std::nullopt;
}

// Read as Save will read it, but without making a new game: asking changes nothing.
std::optional<std::string> GameKeeper::WhyCannotPlay() const {
    if (save_)
        return WhyCannotPlay(*save_);
    const std::optional<PlayerSave> file = SaveFiles::Peek(savePath_, SaveFiles::Logged::Finding);
    return WhyCannotPlay(file ? *file : CreateNewGame(false));
}

std::optional<std::string> GameKeeper::Play(PlayerSave save) {
    // Has to look at the save before it is moved away below.
    if (std::optional<std::string> why = WhyCannotPlay(save))
        return Refuse(std::move(*why));
    SetPlayerSave(std::move(save));
    EnterMap();
    return std::nullopt;
}

// The file is asked about as it stands, and read in earnest only once the answer is yes: a broken one is then set
// aside, as at a start.
std::optional<std::string> GameKeeper::PlayFile(const std::string& name) {
    if (!Files::IsPlainName(name))
        return Refuse(fmt::format("\"{}\" is not a name for a save file", name));
    const std::optional<PlayerSave> file = SaveFiles::Peek(name, SaveFiles::Logged::Finding);
    if (std::optional<std::string> why = WhyCannotPlay(file ? *file : CreateNewGame(false)))
        return Refuse(std::move(*why));
    // The running game must be saved while savePath_ still names its own file; after the switch it
    // would be written over the file about to be opened.
    if (logic_)
        logic_->addSaveGame();
    // Read before savePath_ changes, so if this throws, the old file stays in use.
    std::optional<PlayerSave> loaded = files_.Load(name);
    savePath_ = name;
    // A save that was just read is not written back. A new game is, and it goes to the new name
    // because savePath_ has been switched by now. It keeps the purchases of the save held until
    // then.
    if (loaded)
        save_ = std::move(loaded);
    else
        SetPlayerSave(CreateNewGame(false));
    EnterMap();
    return std::nullopt;
}

// Logs the reason and gives it back, so that callers can refuse in a single return statement.
std::optional<std::string> GameKeeper::Refuse(std::string why) const {
    Log::Warning("The game cannot be played: {}", why);
    return why;
}

} // namespace corvanta
