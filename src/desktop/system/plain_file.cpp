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
    struct stat status {};
    const auto refuse = [&] {
        return FileRefused(fmt::format("Cannot open {}: it is not a file but {}", path, KindOf(status.st_mode)));
    };
    if (descriptor_ < 0) {
        // A named pipe that nobody reads cannot be opened to write; a folder cannot be opened to write at all.
        const int error = errno;
        if ((error == ENXIO || error == EISDIR) && stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            throw refuse();
        FailOnFile("open", path, error);
    }
    const auto fail = [&](std::string_view action) {
        const int error = errno;
        close(Release());
        FailOnFile(action, path, error);
    };
    if (fstat(descriptor_, &status) != 0)
        fail("open");
    if (!S_ISREG(status.st_mode)) {
        close(Release());
        throw refuse();
    }
    if ((flags & O_TRUNC) && ftruncate(descriptor_, 0) != 0)
        fail("write");
    size_ = flags & O_TRUNC ? 0 : status.st_size;
    fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
}

PlainFile::~PlainFile() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

int PlainFile::Release() { return std::exchange(descriptor_, -1); }

} // namespace corvanta
