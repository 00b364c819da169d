// Starts other programs, directly and never through a shell, and does not wait for them.
#pragma once

#include "platform/links.h"

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace corvanta {

class Launcher {
public:
    /// The first word names a program on the PATH. One that cannot be started is a logged warning, and false.
    /// `onFailure` is called from Poll if the program ends in failure.
    bool Start(std::vector<std::string> command, std::function<void()> onFailure = {});

    /// Collects the programs that have ended.
    void Poll();

private:
    struct Program {
        pid_t id;
        std::function<void()> onFailure;
    };
    std::vector<Program> running_;
};

/// Opens links with the programs that the desktop prefers.
class DesktopLinks final : public Links {
public:
    explicit DesktopLinks(Launcher& launcher) : launcher_(launcher) {}

private:
    // The desktop's opener says only by its end whether anything could show the link: a store page, for one, has
    // nothing to go to on most desktops.
    bool Launch(const std::string& url) override {
        return launcher_.Start({"xdg-open", url}, [this, url] { failed(url); });
    }

    Launcher& launcher_;
};

} // namespace corvanta
