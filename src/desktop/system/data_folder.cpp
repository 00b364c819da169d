/*
 * Keeps the game's files in one locked folder and turns failed system calls into errors that name
 * the action and the path. The constructor opens the folder and takes the lock, and the same
 * descriptor later serves SyncFolder. Each operation that takes a name passes it through
 * CheckedPathOf first. Write, Sync, Rename and SyncFolder are separate steps, so a caller can
 * write under a spare name, sync it, and only then put it in place of the old file.
 */
#include "desktop/system/data_folder.h"

#include "base/json_reader.h"
#include "desktop/system/plain_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace corvanta {
namespace {

// The default argument reads errno where Fail is called, so nothing that may change errno should
// come between the failed call and this one.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
    FailOnFile(action, path, error);
}

} // namespace

// Only a plain file ends; a device such as /dev/zero would be read until the memory runs out.
std::string ReadWholeFile(const std::filesystem::path& path) {
    const PlainFile file(path, O_RDONLY);
    const auto refuseLong = [&] {
        return FileRefused(
            fmt::format("Cannot read {}: it is longer than {} bytes", path.string(), JsonReader::MAX_BYTES));
    };
    // Refuses a long file before reading any of it. The loop checks again, since a file can grow
    // while it is read.
    if (static_cast<std::uintmax_t>(file.size()) > JsonReader::MAX_BYTES)
        throw refuseLong();
    std::string content;
    std::array<char, 1 << 16> buffer;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.descriptor(), buffer.data(), buffer.size()))) {
        // Checked before the sum below, which is unsigned and would turn -1 into a huge number.
        if (count < 0)
            Fail("read", path);
        if (content.size() + count > JsonReader::MAX_BYTES)
            throw refuseLong();
        content.append(buffer.data(), count);
    }
    return content;
}

std::filesystem::path DataFolder::DefaultPath() {
    // A relative path is passed over in favour of HOME. "/data" gives "/data/corvanta".
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "corvanta";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/corvanta";
    throw FileError("There is nowhere to keep the save: neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error)
        Fail("create", path_, error.value());

    // A file system without locks is no reason to refuse to play; only a lock that is held is.
    descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        Fail("open", path_);
    // The lock belongs to the open folder, so descriptor_ stays open as long as the object does.
    // O_CLOEXEC keeps it from programs the game starts, which could otherwise hold the lock after
    // the game ends.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor_);
        throw FileError(fmt::format("Corvanta is already running on {}", path_.string()));
    }
}

DataFolder::~DataFolder() { close(descriptor_); }

bool DataFolder::Exists(const std::string& name) {
    const std::string path = CheckedPathOf(name);
    if (access(path.c_str(), F_OK) == 0)
        return true;
    // Only ENOENT means that the file is absent. Another error, such as a folder that may not be
    // searched, is thrown, so that an existing save is not taken for a missing one.
    if (errno != ENOENT)
        Fail("look for", path);
    return false;
}

std::string DataFolder::Read(const std::string& name) { return ReadWholeFile(CheckedPathOf(name)); }

void DataFolder::Write(const std::string& name, std::string_view content) {
    const std::string path = CheckedPathOf(name);
    PlainFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!content.empty()) {
        // A write may take only part: if 60 of 100 bytes go, the next round writes the other 40.
        const ssize_t count = TEMP_FAILURE_RETRY(write(file.descriptor(), content.data(), content.size()));
        if (count < 0)
            Fail("write", path);
        content.remove_prefix(count);
    }
    // Closed by hand because some file systems report a failed write only at this point.
    if (close(file.Release()) != 0)
        Fail("write", path);
}

void DataFolder::Sync(const std::string& name) {
    const std::string path = CheckedPathOf(name);
    // Read access is enough, since fsync flushes the file's data whichever descriptor wrote it.
    const PlainFile file(path, O_RDONLY);
    if (fsync(file.descriptor()) != 0)
        Fail("sync", path);
}

void DataFolder::Rename(const std::string& from, const std::string& to) {
    const std::string source = CheckedPathOf(from);
    const std::string target = CheckedPathOf(to);
    if (rename(source.c_str(), target.c_str()) != 0)
        Fail("rename", source);
}

void DataFolder::SyncFolder() {
    // Some file systems cannot sync a folder at all, and say so with EINVAL.
    if (fsync(descriptor_) != 0 && errno != EINVAL)
        Fail("sync", path_);
}

std::string DataFolder::CheckedPathOf(const std::string& name) const {
    // Checked before the join, because joining an absolute path would replace the folder
    // altogether.
    if (!IsPlainName(name))
        throw FileError(fmt::format("{:?} is not a plain file name", name));
    return PathOf(name);
}

} // namespace corvanta
