// A small JSON file in the data folder, kept by the rule of every kept file (platform/kept_file.h): it is written as
// safely as the save, set aside only when it was read and found broken, and never written over while the disk will
// not give it up. Failures are logged, not thrown.
#pragma once

#include "platform/kept_file.h"

#include <functional>

namespace corvanta {

class JsonReader;

class JsonFile {
public:
    /// Takes in the document. It may throw JsonError, and should change nothing if it does.
    using Reader = std::function<void(const JsonReader&)>;

    JsonFile(Files& files, std::string name) : path_(files.PathOf(name)), file_(files, std::move(name)) {}

    /// Hands the file to `read`, unless it is missing or broken. False when the disk would not give it up: the file
    /// then stays as it is until a Save finds that it reads.
    bool Load(const Reader& read);

    /// Writes the text that `text` makes, and says whether it is on the disk. A file that could not be read before is
    /// read first: one that reads now is handed to `readLate` before the text is made, and without a reader it is
    /// kept as a copy. While it still cannot be read, nothing is written.
    bool Save(const std::function<std::string()>& text, const Reader& readLate = {});

private:
    KeptFile::Reader Parsing(const Reader& read) const;

    std::string path_; ///< For the reader's errors.
    KeptFile file_;
};

} // namespace corvanta
