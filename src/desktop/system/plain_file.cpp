#include "desktop/system/plain_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace corvanta {
namespace {

std::string_view KindOf(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFDIR: return "a folder";
    case S_IFIFO: return "a named pipe";
    case S_IFSOCK: return "a socket";
    case S_IFCHR:
    case S_IFBLK: return "a device";
    default: return "something else";
    }
}

} // namespace

void FailOnFile(std::string_view action, const std::string& path, int error) {
    const std::string message = fmt::format("Cannot {} {}: {}", action, path, std::strerror(error));
    if (error == ENOSPC || error == EDQUOT)
        throw DiskFull(message);
    throw FileError(message);
}

// Opened without waiting, a folder opens too, and a pipe at once; both are refused once they are seen for what they
// are. A file opened to write is not truncated before it is known to be plain.
PlainFile::PlainFile(const std::string& path, int flags)
    : descriptor_(open(path.c_str(), (flags & ~O_TRUNC) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666)) {
    if (descriptor_ < 0) {
        // A named pipe that nobody reads cannot be opened to write; a folder cannot be opened to write at all.
        struct stat status {};
        const int error = errno;
        if ((error == ENXIO || error == EISDIR) && stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            throw FileRefused(fmt::format("Cannot open {}: it is not a file but {}", path, KindOf(status.st_mode)));
        FailOnFile("open", path, error);
    }
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) {
        const int error = errno;
        close(std::exchange(descriptor_, -1));
        FailOnFile("open", path, error);
    }
    if (!S_ISREG(status.st_mode)) {
        close(std::exchange(descriptor_, -1));
        throw FileRefused(fmt::format("Cannot open {}: it is not a file but {}", path, KindOf(status.st_mode)));
    }
    if ((flags & O_TRUNC) && ftruncate(descriptor_, 0) != 0) {
        const int error = errno;
        close(std::exchange(descriptor_, -1));
        FailOnFile("write", path, error);
    }
    size_ = flags & O_TRUNC ? 0 : status.st_size;
    fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
}

PlainFile::~PlainFile() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

int PlainFile::Release() { return std::exchange(descriptor_, -1); }

} // namespace corvanta
