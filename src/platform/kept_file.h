// A file that the game keeps in the data folder, such as the save or the store's list of sales, and the one rule by
// which every such file is read and replaced, so that what it holds is lost neither to a disk that fails nor to a file
// that something else has spoilt:
// - A write leaves the old file or the new one.
// - A read that the disk fails is tried again. A file that still cannot be read is no broken file and no missing one
//   either: it stays where it is, and nothing is written over it until it has been read.
// - Only a file that was read and found broken, or that is refused for what it is (no plain file, or longer than the
//   cap), is set aside, as name.bad (then .bad2...), before anything replaces it. While it cannot be set aside,
//   nothing is written.
// The owner says what the file must hold, with a reader that throws for a text that it cannot take.
#pragma once

#include "platform/files.h"

#include <functional>
#include <optional>

namespace corvanta {

/// The file is there, but the disk would not give it up.
struct FileUnreadable : FileError {
    using FileError::FileError;
};

class KeptFile {
public:
    /// Takes in the text of the file, or throws std::runtime_error, saying what is wrong, for one that it cannot take.
    /// It should change nothing if it throws.
    using Reader = std::function<void(const std::string& text)>;

    enum class Found { Missing, Read, Broken };

    /// The whole file, or nothing when it is missing. A read that the disk fails is tried again, and if it keeps
    /// failing, throws FileUnreadable. A file refused for what it is throws FileRefused at once.
    static std::optional<std::string> ReadText(Files& files, const std::string& name);

    KeptFile(Files& files, std::string name) : files_(files), name_(std::move(name)) {}

    /// Hands the file to `read`. A broken one is logged and set aside, now or before the next write. Throws
    /// FileUnreadable, once it is logged, when the disk will not give the file up, and leaves it as it is.
    Found Load(const Reader& read);

    /// Whether Load has been asked, whatever it found.
    bool isLookedAt() const { return known_ != Known::Unseen; }

    /// Keeps a copy of the file as it is now, unless one of the same bytes is kept already: at once if it can be, and
    /// else before the file is written over.
    void KeepCopy();

    /// Replaces the file with what `text` makes, once whatever must come first is done. A file that this run has not
    /// read, because nothing loaded it or the disk would not give it up, is read first: one that reads now is handed
    /// to `readLate`, which takes in what it holds, and without a reader it is kept as a copy. Throws FileError while
    /// the file may not be written over yet, and FileUnreadable while the disk still will not give it up.
    void Write(const std::function<std::string()>& text, const Reader& readLate = {});

private:
    /// What this run knows of the file, and so what a write must do before it replaces it; see kept_file.cpp.
    enum class Known { Unseen, Replaceable, Broken, Incomplete, Unread };

    struct Look {
        Known state;
        Found found;
    };

    Look LookAt(const Reader& read);
    void MakeReplaceable(const Reader& readLate);
    void TryMakeReplaceable();

    Files& files_;
    std::string name_;
    Known known_ = Known::Unseen;
};

} // namespace corvanta
