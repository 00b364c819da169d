/*
 * Start spawns a program and notes its process id with its failure callback; Poll later collects
 * the ended ones without blocking. Poll has to be called again and again: until then an ended
 * child stays a zombie and its failure goes unreported.
 */
#include "desktop/system/launcher.h"

#include "base/log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace corvanta {

bool Launcher::Start(std::vector<std::string> command, std::function<void()> onFailure) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    // The spawn call finds the end of the arguments by this null. The pointers lead into
    // `command`, which outlives the call.
    arguments.push_back(nullptr);

    // In a session of its own, a browser that we started survives Ctrl+C in the game's terminal.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);

    // The error number is the return value here, not errno.
    if (error != 0) {
        Log::Warning("Cannot start {}: {}", command[0], std::strerror(error));
        return false;
    }
    running_.push_back({child, std::move(onFailure)});
    return true;
}

void Launcher::Poll() {
    std::vector<std::function<void()>> failures;
    std::erase_if(running_, [&](Program& program) {
        int status = 0;
        const pid_t ended = waitpid(program.id, &status, WNOHANG);
        if (ended == 0)
            return false;
        // Death by a signal counts as failure, as does any exit status but 0. If waitpid itself
        // fails, the entry is dropped without a callback.
        if (ended == program.id && !(WIFEXITED(status) && WEXITSTATUS(status) == 0) && program.onFailure)
            failures.push_back(std::move(program.onFailure));
        return true;
    });
    // Called last, since a failure may start another program.
    for (const auto& failure : failures)
        failure();
}

} // namespace corvanta
