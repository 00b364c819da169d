// Writes the log of this run to corvanta.log in the data folder. Only warnings and worse also go to the terminal.
#pragma once

#include "base/log.h"
#include "desktop/system/line_file.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace corvanta {

class LogFile : Owner {
public:
    LogFile(const Files& files, const Clock& clock);

private:
    void Write(const LogMessage& message);

    const Clock& clock_;
    LineFile file_;
};

} // namespace corvanta
