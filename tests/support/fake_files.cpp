/*
 * Keeps files as entries of contents. Each operation passes through Attempt, which throws if
 * shouldFail says so; an unset shouldFail lets everything through.
 */
#include "support/fake_files.h"

namespace corvanta {

bool FakeFiles::Exists(const std::string& name) {
    Attempt("Exists", name);
    return contents.contains(name);
}

std::string FakeFiles::Read(const std::string& name) {
    Attempt("Read", name);
    return Existing(name);
}

void FakeFiles::Write(const std::string& name, std::string_view content) {
    // A write that fails leaves half of its bytes behind, as a full disk does.
    contents[name] = content.substr(0, content.size() / 2);
    // The old content is already gone here: if this throws, a text of 10 bytes has left its first
    // 5 under the name.
    Attempt("Write", name);
    contents[name] = content;
}

void FakeFiles::Rename(const std::string& from, const std::string& to) {
    Attempt("Rename", from);
    // Throws for a missing source before the target is touched. The content is moved out first
    // because erase ends the entry that Existing refers to.
    std::string content = std::move(Existing(from));
    contents.erase(from);
    contents[to] = std::move(content);
}

void FakeFiles::Attempt(std::string_view operation, const std::string& name) const {
    if (!shouldFail || !shouldFail(operation, name))
        return;
    const std::string message = std::string(operation) + " failed: " + PathOf(name);
    if (operation == "Write")
        throw DiskFull(message);
    throw FileError(message);
}

std::string& FakeFiles::Existing(const std::string& name) {
    const auto found = contents.find(name);
    if (found == contents.end())
        throw FileError("No such file: " + PathOf(name));
    return found->second;
}

} // namespace corvanta
