// A small JSON file in the data folder. It is written as safely as the save; one that cannot be read is kept aside
// and never written over. Failures are logged, not thrown.
#pragma once

#include "platform/files.h"

#include <functional>

namespace corvanta {

class JsonReader;

class JsonFile {
public:
    JsonFile(Files& files, std::string name) : files_(files), name_(std::move(name)) {}

    /// Calls `read` unless the file is missing. It may throw JsonError, and should change nothing if it does.
    void Load(const std::function<void(const JsonReader&)>& read);

    /// Whether the text is now on the disk.
    bool Save(const std::string& text);

private:
    void KeepAside();

    Files& files_;
    std::string name_;
    bool isInTheWay_ = false; ///< The file is unreadable and could not be moved.
};

} // namespace corvanta
