#include "platform/files.h"

#include <algorithm>

namespace corvanta {

void Files::WriteSafely(const std::string& name, std::string_view content) {
    const std::string temporary = name + "_";
    Write(temporary, content);
    Sync(temporary);
    Rename(temporary, name);
    SyncFolder();
}

std::string Files::MoveAside(const std::string& name) {
    std::string aside = FreeNameBeside(name);
    Rename(name, aside);
    SyncFolder();
    return aside;
}

std::string Files::CopyAside(const std::string& name) {
    std::string aside = FreeNameBeside(name);
    WriteSafely(aside, Read(name));
    return aside;
}

bool Files::IsPlainName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

std::string Files::FreeNameBeside(const std::string& name) {
    std::string candidate = name + ".bad";
    for (int number = 2; Exists(candidate); ++number)
        candidate = name + ".bad" + std::to_string(number);
    return candidate;
}

} // namespace corvanta
