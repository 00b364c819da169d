#include "platform/kept_file.h"

#include "base/log.h"

// A file is in one of these states as this run knows it, and Write brings it to Replaceable before it writes:
//
//   state        how it got there                                  what a write does first
//   Unseen       nothing has looked at it in this run              looks at it, as for Unread
//   Replaceable  missing, read in full, or written by this run     nothing
//   Broken       read in full and refused by its reader, or no     moves it aside
//                plain file, or longer than a file can be
//   Incomplete   the owner keeps a copy, or a write found it with  copies it aside
//                nobody to take it in
//   Unread       the disk would not give it up                     looks again, and refuses while the disk still
//                                                                  fails; a file found then goes to the write's
//                                                                  reader, or without one is Incomplete
//
// Load and KeepCopy do the same at once where they can: a copy should not wait for a write that may never come.
// Whatever fails leaves the state as it was, for the next write to try again.

namespace corvanta {
namespace {

/// A disk that fails now and then fails a read as well; one failure says nothing about the file.
constexpr int READ_ATTEMPTS = 3;

} // namespace

std::optional<std::string> KeptFile::ReadText(Files& files, const std::string& name) {
    for (int attempt = 1;; ++attempt)
        try {
            if (!files.Exists(name))
                return std::nullopt;
            return files.Read(name);
        } catch (const FileRefused&) {
            throw; // What the file is does not change from one try to the next.
        } catch (const FileError& error) {
            if (attempt == READ_ATTEMPTS)
                throw FileUnreadable(error.what());
        }
}

KeptFile::Look KeptFile::LookAt(const Reader& read) {
    std::optional<std::string> text;
    try {
        text = ReadText(files_, name_);
    } catch (const FileRefused& error) {
        Log::Error("{} cannot be read: {}", name_, error.what());
        return {Known::Broken, Found::Broken};
    } catch (const FileUnreadable& error) {
        Log::Error("{} cannot be read from the disk, and will not be written over: {}", name_, error.what());
        return {Known::Unread, Found::Missing};
    }
    if (!text)
        return {Known::Replaceable, Found::Missing};
    if (!read)
        return {Known::Incomplete, Found::Read};
    try {
        read(*text);
        return {Known::Replaceable, Found::Read};
    } catch (const std::runtime_error& error) {
        Log::Error("{} cannot be read: {}", name_, error.what());
        return {Known::Broken, Found::Broken};
    }
}

KeptFile::Found KeptFile::Load(const Reader& read) {
    const Look look = LookAt(read);
    known_ = look.state;
    if (known_ == Known::Unread)
        throw FileUnreadable("The disk would not give up " + files_.PathOf(name_));
    TryMakeReplaceable();
    return look.found;
}

// An unread file needs no second reason to be kept: it is kept in any case once it reads, unless a reader takes it in.
void KeptFile::KeepCopy() {
    if (known_ != Known::Unread)
        known_ = Known::Incomplete;
    TryMakeReplaceable();
}

void KeptFile::Write(const std::function<std::string()>& text, const Reader& readLate) {
    MakeReplaceable(readLate);
    files_.WriteSafely(name_, text());
}

// The table at the top, row by row.
void KeptFile::MakeReplaceable(const Reader& readLate) {
    if (known_ == Known::Unseen || known_ == Known::Unread)
        known_ = LookAt(readLate).state;
    switch (known_) {
    case Known::Unseen:
    case Known::Replaceable: return;
    case Known::Unread: throw FileUnreadable("The disk would not give up " + files_.PathOf(name_) + " to be kept");
    case Known::Broken:
    case Known::Incomplete:
        if (files_.Exists(name_)) {
            const std::string aside = known_ == Known::Broken ? files_.MoveAside(name_) : files_.CopyAside(name_);
            Log::Warning("{} is kept as {}", name_, files_.PathOf(aside));
        }
        known_ = Known::Replaceable;
    }
}

void KeptFile::TryMakeReplaceable() {
    try {
        MakeReplaceable({});
    } catch (const FileError& error) {
        Log::Error("{} cannot be set aside, and will not be written over: {}", name_, error.what());
    }
}

} // namespace corvanta
