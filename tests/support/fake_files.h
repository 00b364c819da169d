// A data folder in memory, whose operations a test can make fail.
#pragma once

#include "platform/files.h"

#include <functional>
#include <map>

namespace corvanta {

class FakeFiles final : public Files {
public:
    std::map<std::string, std::string> contents;

    /// Asked before every operation, with its name ("Write") and its file; true makes it throw FileError, or for a
    /// write DiskFull, as the disk that fails a write most often is a full one.
    std::function<bool(std::string_view operation, const std::string& name)> shouldFail;

    bool Exists(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view content) override;
    void Sync(const std::string& name) override { Attempt("Sync", name); }
    void Rename(const std::string& from, const std::string& to) override;
    void SyncFolder() override { Attempt("SyncFolder", ""); }
    std::string PathOf(const std::string& name) const override { return "/data/" + name; }

private:
    void Attempt(std::string_view operation, const std::string& name) const;
    std::string& Existing(const std::string& name);
};

} // namespace corvanta
