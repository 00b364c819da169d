// What outlasts a screen: the design profiles, the current save and its file, and the running session. The screens'
// States derives from it and fills in what only the floors above know; the floors below reach it by Instance.
#pragma once

#include "base/event.h"
#include "base/service.h"
#include "data/design/profiles.h"
#include "simulation/save/save_files.h"
#include "simulation/simulation_host.h"

#include <functional>
#include <memory>
#include <optional>

namespace corvanta {

class MapLogic;

class GameKeeper : public Service<GameKeeper>, public SimulationHost {
public:
    GameKeeper();
    ~GameKeeper() override;

    // ---- The design

    Profiles& profiles() { return profiles_; }

    /// The profile being played; null until the design has been read.
    StaticDatabase* db() const { return db_.get(); }

    /// Keeps the profiles and makes their current one `db`, not yet initialised.
    void OnProfilesLoaded(Profiles profiles);

    /// Makes one of the profiles `db`, and initialises it. Not during a session.
    void OnChangeProfile(StaticDatabase& profile);

    /// Writes the profiles as JSON, for the designer to ship. Throws when that fails, and then claims no success.
    void SaveDB();

    // ---- The save

    /// The save file's name in the data folder.
    const std::string& SAVE_PATH() const { return savePath_; }

    /// A name that would lead out of the data folder is refused with an error.
    void SetSavePath(const std::string& name);

    /// The current save: the one held, or else the file's, or else a new game, which is written at once. While the disk
    /// will not give up the file, throws SaveUnreadable: that is no missing game, and none is started over it.
    PlayerSave& Save();

    /// Calls `then` once the save is held. While the disk will not give up the file, the player is told, and the file
    /// is read again each time they close the message.
    void OnceSaveIsRead(std::function<void()> then);

    /// The save that is held, or null. The file is not read.
    PlayerSave* getLastSave() { return save_ ? &*save_ : nullptr; }

    /// Makes the save current and writes it. A failure is logged and shown to the player, never thrown.
    void SetPlayerSave(PlayerSave save) final;

    /// Whether the save last made current has reached its file.
    bool isSaveWritten() const { return isSaveWritten_; }

    /// Raised each time a save has reached its file.
    Event<> SaveWritten;

    /// Makes the file's save current. False, with the current save unchanged, if it is missing or broken; throws as
    /// Save does, and changes nothing, while the disk will not give it up.
    bool LoadPlayerProgress();

    /// Whether the file holds a game that is past the tutorial's first stage.
    bool HasPlayerProgress() const;

    /// Keeps the current save's purchases unless `fullReset`. The result is neither made current nor written.
    PlayerSave CreateNewGame(bool fullReset) const;

    void KeepCopyOfSave() final { files_.KeepCopy(savePath_); }

    // ---- Into the map: every way in asks first, and writes only what can be played

    /// Why the save cannot be played on the profile in use, or nothing when it can. Before a profile is loaded no save
    /// can be played.
    std::optional<std::string> WhyCannotPlay(const PlayerSave& save) const;

    /// The same for the save that the map would begin from: the one held, or else the file's, or else a new game. The
    /// file is read without being touched, and nothing is made.
    std::optional<std::string> WhyCannotPlay() const;

    /// Makes the save current, writes it and enters the map, if it can be played. Otherwise logs why, changes nothing
    /// and returns the reason.
    std::optional<std::string> Play(PlayerSave save);

    /// The same for the game in another save file, or a new one when that cannot be read: the running game is saved
    /// first, and the file becomes the one in use.
    std::optional<std::string> PlayFile(const std::string& name);

    // ---- The session

    /// Null outside a session.
    MapLogic* Logic() const { return logic_.get(); }

    /// Ends any running session and makes a new MapLogic, for the caller to Init.
    MapLogic& BeginSession();

    /// May be called from inside the session's own tick: its MapLogic and world stay until FreeEndedSessions.
    void EndSession();

    /// For the end of the frame.
    void FreeEndedSessions();

protected:
    /// Tells the player that the game could not be saved for want of room on the disk.
    virtual void ShowDiskFull() = 0;

    /// Tells the player that the game could not be saved because its files cannot be written, the disk being full or
    /// not.
    virtual void ShowCannotWrite() = 0;

    /// Tells the player that the saved game could not be read, and calls `retry` when they close the message.
    virtual void ShowDiskUnreadable(std::function<void()> retry) = 0;

    virtual void UploadDatabase(const std::string& json) = 0;

    /// Switches to the map, which begins a session from the current save.
    virtual void EnterMap() = 0;

private:
    std::optional<std::string> Refuse(std::string why) const;

    void SetDb(const StaticDatabase* profile);

    Profiles profiles_;
    std::shared_ptr<StaticDatabase> db_; ///< Shared, so that removing the profile leaves nothing dangling.
    std::string savePath_ = "save.json";
    SaveFiles files_;
    std::optional<PlayerSave> save_;
    std::vector<std::unique_ptr<MapLogic>> endedSessions_;
    std::unique_ptr<MapLogic> logic_;
    bool isSaveWritten_ = true;
};

} // namespace corvanta
