// The save files in the player's data folder, by name. No progress is ever lost here: a write leaves the old file or
// the new one, and a file that could not be read, or not in full, is set aside before anything replaces it. If it
// cannot be set aside, writing fails until it can. A file that the disk would not give up is no damaged one and no
// missing one either: it stays where it is, loading it fails, and writing over it fails until it can be read again.
#pragma once

#include "data/player_save.h"
#include "platform/files.h"

#include <map>
#include <optional>
#include <string>

namespace corvanta {

/// The file is there, but the disk would not give it up.
struct SaveUnreadable : FileError {
    using FileError::FileError;
};

class SaveFiles {
public:
    /// Nothing for a missing file, and nothing for a broken one, which is logged and moved aside. A read that the disk
    /// fails is tried again, and if it keeps failing, throws SaveUnreadable and leaves the file as it is.
    std::optional<PlayerSave> Load(const std::string& name);

    /// How a look at a file is logged: with its whole text, as a read is, or with a line on what it holds, for a
    /// caller that asks whenever it is asked.
    enum class Logged { Text, Finding };

    /// As Load, but a file that cannot be read is neither reported nor touched.
    static std::optional<PlayerSave> Peek(const std::string& name, Logged logged = Logged::Text);

    /// Reads a save that came from elsewhere with the same checks as a file. Throws std::runtime_error, saying what
    /// is wrong and naming the source.
    static PlayerSave Parse(const std::string& text, const std::string& source);

    /// Keeps a copy of the file as it is now, unless a copy of the same bytes is kept already.
    void KeepCopy(const std::string& name);

    /// Throws FileError if the file could not be written, or may not be written over yet.
    void Write(const std::string& name, const std::string& json);

private:
    /// What this run knows of a file, and so what a write must do before it replaces it; see save_files.cpp.
    enum class Known { Unseen, Replaceable, Broken, Incomplete, Unread };

    struct Look {
        Known state;
        std::optional<PlayerSave> save;
    };

    static Look LookAt(const std::string& name);

    /// Does what must come before the file is written over. Throws FileError while it cannot.
    void MakeReplaceable(const std::string& name);
    void TryMakeReplaceable(const std::string& name);

    std::map<std::string, Known> known_; ///< Unseen for a name that is not listed.
};

} // namespace corvanta
