// The files in the player's data folder, by plain name. Every operation throws FileError when it fails. The steps
// are small on purpose: a test can fail each one and see that WriteSafely leaves the old file or the new one.
#pragma once

#include "base/service.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvanta {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is there, but is no plain file or is longer than a file of the game can be: reading it again cannot help.
struct FileRefused : FileError {
    using FileError::FileError;
};

/// A write failed for want of room on the disk.
struct DiskFull : FileError {
    using FileError::FileError;
};

class Files : public Service<Files> {
public:
    virtual ~Files() = default;

    virtual bool Exists(const std::string& name) = 0;
    virtual std::string Read(const std::string& name) = 0;

    /// Creates the file or replaces its content. The bytes may not be on the disk until Sync.
    virtual void Write(const std::string& name, std::string_view content) = 0;
    virtual void Sync(const std::string& name) = 0;

    /// Replaces any file called `to` in one step. The new name may not be on the disk until SyncFolder.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    virtual void SyncFolder() = 0;

    /// The full path, for messages.
    virtual std::string PathOf(const std::string& name) const = 0;

    /// Replaces a file so that, whatever fails and whenever the power goes, it is wholly old or wholly new.
    void WriteSafely(const std::string& name, std::string_view content);

    /// Renames a damaged file to the first free one of name.bad, name.bad2..., and returns that name.
    std::string MoveAside(const std::string& name);

    /// As MoveAside, but the file also stays where it is. A file whose bytes are kept beside it already is not copied
    /// again: the name of that copy is returned, so that a file kept again and again does not fill the folder.
    std::string CopyAside(const std::string& name);

    /// Whether a name stays inside the data folder: no separators, no control characters, not "." or "..".
    static bool IsPlainName(std::string_view name);

private:
    std::string FreeNameBeside(const std::string& name);
    static std::string NameBeside(const std::string& name, int number);
    bool Holds(const std::string& name, std::string_view content);
};

} // namespace corvanta
