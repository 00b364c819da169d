// Starts other programs, directly and never through a shell, and does not wait for them.
#pragma once

#include "platform/links.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace corvanta {

class Launcher {
public:
    /// The first word names a program on the PATH. One that cannot be started is a logged warning.
    void Start(std::vector<std::string> command);

    /// Collects the programs that have ended.
    void Poll();

private:
    std::vector<pid_t> running_;
};

/// Opens links with the programs that the desktop prefers.
class DesktopLinks final : public Links {
public:
    explicit DesktopLinks(Launcher& launcher) : launcher_(launcher) {}

private:
    void Launch(const std::string& url) override { launcher_.Start({"xdg-open", url}); }

    Launcher& launcher_;
};

} // namespace corvanta
