// A disk that will not give up one file for a while, for the real program: loaded with LD_PRELOAD, it fails with EIO
// every opening for reading of the file called CORVANTA_FAILING_DISK_FILE while the file named by
// CORVANTA_FAILING_DISK_WHILE exists. Removing that file is the disk coming back; so is the end of the first
// CORVANTA_FAILING_DISK_TIMES failures, when that is set. Nothing else is touched, so the game writes and renames as
// ever.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool IsFailing(const char* path, int flags) {
    const char* name = std::getenv("CORVANTA_FAILING_DISK_FILE");
    if (path == nullptr || name == nullptr || (flags & O_ACCMODE) != O_RDONLY)
        return false;
    const char* slash = std::strrchr(path, '/');
    if (std::strcmp(slash ? slash + 1 : path, name) != 0)
        return false;
    const char* flag = std::getenv("CORVANTA_FAILING_DISK_WHILE");
    struct stat status {};
    if (flag == nullptr || stat(flag, &status) != 0)
        return false;
    static std::atomic<long> failures = 0;
    const char* times = std::getenv("CORVANTA_FAILING_DISK_TIMES");
    return times == nullptr || failures++ < std::atol(times);
}

// Only a file that is created is given a mode.
mode_t ModeOf(int flags, va_list& arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (IsFailing(path, flags)) {
        errno = EIO;
        return -1;
    }
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (IsFailing(path, flags)) {
        errno = EIO;
        return -1;
    }
    static const auto next = Next<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (IsFailing(path, flags)) {
        errno = EIO;
        return -1;
    }
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, mode);
}

} // extern "C"
