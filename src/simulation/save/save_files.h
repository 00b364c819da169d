// The save files in the player's data folder, by name. No progress is ever lost here: a write leaves the old file or
// the new one, and a file that could not be read, or not in full, is set aside before anything replaces it. If it
// cannot be set aside, writing fails until it can. A file that the disk would not give up is no damaged one: it stays
// where it is, and writing over it fails until it can be read again.
#pragma once

#include "data/player_save.h"

#include <map>
#include <optional>
#include <string>

namespace corvanta {

class SaveFiles {
public:
    /// Nothing for a missing file, and nothing for an unreadable one, which is logged and moved aside. A read that the
    /// disk fails is tried again, and if it keeps failing, the file stays.
    std::optional<PlayerSave> Load(const std::string& name);

    /// As Load, but an unreadable file is neither reported nor touched.
    static std::optional<PlayerSave> Peek(const std::string& name);

    /// Reads a save that came from elsewhere with the same checks as a file. Throws std::runtime_error, saying what
    /// is wrong and naming the source.
    static PlayerSave Parse(const std::string& text, const std::string& source);

    /// Keeps a copy of the file as it is now.
    void KeepCopy(const std::string& name);

    /// Throws if the file could not be written.
    void Write(const std::string& name, const std::string& json);

private:
    enum class BeforeWriting { Nothing, Move, Copy, Reread };

    /// Throws FileError if the file cannot be read.
    static bool IsDamaged(const std::string& name);
    void SetAside(const std::string& name);
    void TrySetAside(const std::string& name, BeforeWriting how);

    std::map<std::string, BeforeWriting> duties_; ///< Has every file that has been looked at.
};

} // namespace corvanta
