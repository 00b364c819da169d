/*
 * Reads the command line, then runs the main loop until the game ends. The exit status is 0 after
 * a normal end, --version or --help, 1 after an exception and 2 for an unknown option.
 */
#include "app/main_loop.h"
#include "base/build_info.h"
#include "desktop/system/quit_signals.h"

#include <fmt/format.h>

#include <span>

namespace {

constexpr std::string_view USAGE = R"(Usage: corvanta [OPTION]
An idle game of building space stations.

  --developer  start in the developer scene, with the level and station editors
  --version    print the version
  --help       print this text

The game keeps its save, preferences and log in $XDG_DATA_HOME/corvanta,
which is usually ~/.local/share/corvanta.
)";

} // namespace

int main(int argc, char** argv) {
    using namespace corvanta;
    QuitSignals::Catch();

    SceneKind scene = SceneKind::Game;
    // The first argument is the program's name. Options act from left to right, so --version
    // answers before a mistake behind it is noticed.
    for (const std::string_view option : std::span(argv, static_cast<std::size_t>(argc)).subspan(1)) {
        if (option == "--developer") {
            scene = SceneKind::Developer;
        } else if (option == "--version") {
            fmt::print("Corvanta {}\n", BuildInfo::version());
            return 0;
        } else if (option == "--help") {
            fmt::print("{}", USAGE);
            return 0;
        } else {
            fmt::print(stderr, "corvanta: unknown option \"{}\"; try --help\n", option);
            return 2;
        }
    }

    try {
        // The loop is also constructed inside the try, so a failed start is reported like a later
        // failure.
        MainLoop(scene).Run();
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "corvanta: {}\n", failure.what());
        return 1;
    }
}
