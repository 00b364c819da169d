#include "simulation/save/save_files.h"

#include "base/json.h"
#include "base/log.h"

// A file is in one of these states as this run knows it, and Write brings it to Replaceable before it writes:
//
//   state        how it got there                                  what a write does first
//   Unseen       nothing has looked at it in this run              looks at it, as Load does
//   Replaceable  missing, loaded in full, or written by this run   nothing
//   Broken       read in full, and no save                         moves it aside
//   Incomplete   loaded, but the session left some of it out       copies it aside
//   Unread       the disk would not give it up                     looks again, and refuses while the disk still
//                                                                  fails; a save found then is one that this run
//                                                                  never loaded, so it is Incomplete
//
// Load and KeepCopy do the same at once where they can: a copy should not wait for a write that may never come.
// Whatever fails leaves the state as it was, for the next write to try again.

namespace corvanta {
namespace {

/// A disk that fails now and then fails a read as well; one failure says nothing about the file.
constexpr int READ_ATTEMPTS = 3;

/// Nothing for a missing file; throws for an unreadable one.
std::optional<PlayerSave> Read(const std::string& name, SaveFiles::Logged logged = SaveFiles::Logged::Text) {
    Files& files = Files::Instance();
    if (!files.Exists(name)) {
        Log::Info("File {} not exist.", files.PathOf(name));
        return std::nullopt;
    }
    const std::string text = files.Read(name);
    if (logged == SaveFiles::Logged::Text)
        Log::Info("File {} content: {}\n<end>", files.PathOf(name), text);
    return SaveFiles::Parse(text, name);
}

} // namespace

PlayerSave SaveFiles::Parse(const std::string& text, const std::string& source) {
    auto save = FromJson<PlayerSave>(text, source);
    if (save.map.stations.empty())
        throw std::runtime_error(source + ": map.stations: there is no station");
    save.SetNewGame(false);
    return save;
}

std::optional<PlayerSave> SaveFiles::Peek(const std::string& name, Logged logged) {
    const std::string path = Files::Instance().PathOf(name);
    try {
        std::optional<PlayerSave> save = Read(name, logged);
        if (save && logged == Logged::Finding)
            Log::Info("File {} holds a save on level {}", path, save->map.id);
        return save;
    } catch (const std::runtime_error&) {
        if (logged == Logged::Finding)
            Log::Info("File {} holds no save that can be read", path);
        return std::nullopt;
    }
}

SaveFiles::Look SaveFiles::LookAt(const std::string& name) {
    for (int attempt = 1;; ++attempt)
        try {
            return {Known::Replaceable, Read(name)};
        } catch (const FileError& error) {
            if (attempt < READ_ATTEMPTS)
                continue;
            Log::Error("The save cannot be read from the disk, and will not be written over: {}", error.what());
            return {Known::Unread, std::nullopt};
        } catch (const std::runtime_error& error) {
            Log::Error("The save cannot be read: {}", error.what());
            return {Known::Broken, std::nullopt};
        }
}

std::optional<PlayerSave> SaveFiles::Load(const std::string& name) {
    Look look = LookAt(name);
    known_[name] = look.state;
    if (look.state == Known::Unread)
        throw SaveUnreadable("The disk would not give up " + Files::Instance().PathOf(name));
    TryMakeReplaceable(name);
    return std::move(look.save);
}

// An unread file needs no second reason to be kept: it is kept in any case once it reads.
void SaveFiles::KeepCopy(const std::string& name) {
    Known& state = known_[name];
    if (state != Known::Unread)
        state = Known::Incomplete;
    TryMakeReplaceable(name);
}

void SaveFiles::Write(const std::string& name, const std::string& json) {
    MakeReplaceable(name);
    Log::Info("Saving at: {}", Files::Instance().PathOf(name));
    Files::Instance().WriteSafely(name, json);
}

// The table at the top, row by row.
void SaveFiles::MakeReplaceable(const std::string& name) {
    Files& files = Files::Instance();
    Known& state = known_[name];
    if (state == Known::Unseen) { // The developer tools can start a game over a file that nobody has tried to read.
        state = LookAt(name).state;
    } else if (state == Known::Unread) {
        const Look look = LookAt(name);
        state = look.save ? Known::Incomplete : look.state;
    }
    switch (state) {
    case Known::Unseen:
    case Known::Replaceable: return;
    case Known::Unread: throw SaveUnreadable("The disk would not give up " + files.PathOf(name) + " to be kept");
    case Known::Broken:
    case Known::Incomplete:
        if (files.Exists(name)) {
            const std::string aside = state == Known::Broken ? files.MoveAside(name) : files.CopyAside(name);
            Log::Warning("The save is kept as {}", files.PathOf(aside));
        }
        state = Known::Replaceable;
    }
}

void SaveFiles::TryMakeReplaceable(const std::string& name) {
    try {
        MakeReplaceable(name);
    } catch (const FileError& error) {
        Log::Error("The save cannot be set aside, and will not be written over: {}", error.what());
    }
}

} // namespace corvanta
