// The save files in the player's data folder, by name. Each is kept by the rule of every kept file
// (platform/kept_file.h): a write leaves the old file or the new one; a file that was read and found broken is set
// aside before anything replaces it; a file that the disk would not give up stays where it is, loading it fails, and
// writing over it fails until it can be read again. A save that the session could not take in full, and one that
// reads only after the run began without it, is copied aside before it is written over.
#pragma once

#include "data/player_save.h"
#include "platform/kept_file.h"

#include <map>
#include <optional>
#include <string>

namespace corvanta {

/// The file is there, but the disk would not give it up.
using SaveUnreadable = FileUnreadable;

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
    void KeepCopy(const std::string& name) { Kept(name).KeepCopy(); }

    /// Throws FileError if the file could not be written, or may not be written over yet.
    void Write(const std::string& name, const std::string& json);

private:
    KeptFile& Kept(const std::string& name);

    std::map<std::string, KeptFile> files_;
};

} // namespace corvanta
