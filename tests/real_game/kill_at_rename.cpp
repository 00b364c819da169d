// Preloaded into the real game, it kills the game at a chosen write of one file: a write is whole only once its
// temporary file has been renamed over the file, so the Nth rename onto it is the moment to die, and dying in place
// of it leaves the disk as the N-1 writes before it made it.
//
//   CORVANTA_KILL_FILE      the name of the file, without its folder ("save.json"), or * for every file
//   CORVANTA_KILL_AT        the rename onto it that SIGKILL replaces, from 1; unset or 0 kills nothing
//   CORVANTA_KILL_COUNTED   a file to which a line, the name renamed onto, is added at each rename that goes through

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int renames = 0;

const char* NameOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

bool IsOnto(const char* path, const char* name) {
    return std::strcmp(name, "*") == 0 || std::strcmp(NameOf(path), name) == 0;
}

void Count(const char* counted, const char* path) {
    const int file = open(counted, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    dprintf(file, "%s\n", NameOf(path));
    close(file);
}

} // namespace

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const char* name = std::getenv("CORVANTA_KILL_FILE");
    if (name == nullptr || !IsOnto(to, name))
        return real(from, to);

    const int number = ++renames;
    if (const char* at = std::getenv("CORVANTA_KILL_AT"); at != nullptr && number == std::atoi(at))
        kill(getpid(), SIGKILL);
    const int result = real(from, to);
    if (const char* counted = std::getenv("CORVANTA_KILL_COUNTED"); counted != nullptr && result == 0)
        Count(counted, to);
    return result;
}
