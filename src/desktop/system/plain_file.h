// The one way the game opens a file of its data folder, whether to read it, to write it or to add lines to it: the open
// never waits (a named pipe would wait for its other end), and only a plain file is taken, so that nothing can hang
// the game or feed it without end. A link to a plain file is followed.
#pragma once

#include "platform/files.h"

#include <sys/types.h>

#include <string>

namespace corvanta {

class PlainFile {
public:
    /// Opens `path` with the open(2) `flags`. Throws FileRefused, saying what it is, for anything but a plain file,
    /// and FileError when it cannot be opened at all.
    PlainFile(const std::string& path, int flags);
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;
    ~PlainFile();

    int descriptor() const { return descriptor_; }
    /// Its length when it was opened.
    off_t size() const { return size_; }
    /// Hands the descriptor on, to be closed by whoever takes it.
    int Release();

private:
    int descriptor_;
    off_t size_ = 0;
};

/// Throws FileError for `action` on `path` with the error number, and DiskFull when that says the disk is full.
[[noreturn]] void FailOnFile(std::string_view action, const std::string& path, int error);

} // namespace corvanta
