// A disk that will not give up the save for a while, for the real program: loaded with LD_PRELOAD, it fails with EIO
// every opening for reading of a file called save.json while the file named by CORVANTA_FAILING_DISK_WHILE exists.
// Removing that file is the disk coming back. Nothing else is touched, so the game writes and renames as ever.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool IsFailing(const char* path, int flags) {
    if (path == nullptr || (flags & O_ACCMODE) != O_RDONLY)
        return false;
    const char* slash = std::strrchr(path, '/');
    if (std::strcmp(slash ? slash + 1 : path, "save.json") != 0)
        return false;
    const char* flag = std::getenv("CORVANTA_FAILING_DISK_WHILE");
    struct stat status {};
    return flag != nullptr && stat(flag, &status) == 0;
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
