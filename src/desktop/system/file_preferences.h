// The preferences, kept in preferences.json. A desktop game can be killed without notice, so they are saved in the
// frame in which they change rather than on the way out. When the disk will not give the file up, the run plays on
// the defaults and keeps what changes in memory: the player's own preferences are never written over with them.
#pragma once

#include "desktop/system/json_file.h"
#include "platform/preferences.h"

namespace corvanta {

class FilePreferences final : public Preferences {
public:
    explicit FilePreferences(Files& files);
    ~FilePreferences() override;

    void Save() override;

    /// Saves what has changed. After a failure it waits for the next change, so a full disk does not flood the log.
    void Poll();

private:
    JsonFile file_;
    Values attempted_;
    bool lastSaveFailed_ = false;
    bool isLeftAlone_ = false; ///< The file could not be read.
};

} // namespace corvanta
