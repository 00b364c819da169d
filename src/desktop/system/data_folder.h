// The player's data folder on disk. Whoever holds it holds its lock, so two copies of the game never write one save.
// The system drops the lock with the process, however that ends.
#pragma once

#include "platform/files.h"

#include <filesystem>

namespace corvanta {

class DataFolder final : public Files {
public:
    /// $XDG_DATA_HOME/corvanta, or its usual place in the home folder.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws FileError, worded for the player, when it cannot or when it is in use.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder() override;

    bool Exists(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view content) override;
    void Sync(const std::string& name) override;
    void Rename(const std::string& from, const std::string& to) override;
    void SyncFolder() override;
    std::string PathOf(const std::string& name) const override { return path_ / name; }

private:
    std::string CheckedPathOf(const std::string& name) const;

    std::filesystem::path path_;
    int descriptor_ = -1;
};

/// The whole of any plain file, for the few that lie outside the data folder, as long as a text that the JSON reader
/// takes. Throws FileError, saying why, for anything else.
std::string ReadWholeFile(const std::filesystem::path& path);

} // namespace corvanta
