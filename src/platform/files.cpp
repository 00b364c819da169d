/*
 * Builds whole-file replacement and set-aside copies from the small steps that a platform
 * supplies. Set-aside files take numbered names beside the original, and CopyAside writes through
 * WriteSafely, so a half-written copy does not appear under such a name. A FileError from a step
 * passes to the caller, except in Holds.
 */
#include "platform/files.h"

#include <algorithm>

namespace corvanta {

void Files::WriteSafely(const std::string& name, std::string_view content) {
    const std::string temporary = name + "_";
    Write(temporary, content);
    // The content must reach the disk before the rename, or a power cut could leave the name on an
    // incomplete file.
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
    const std::string content = Read(name);
    int number = 1;
    for (; Exists(NameBeside(name, number)); ++number)
        if (Holds(NameBeside(name, number), content))
            return NameBeside(name, number);
    std::string aside = NameBeside(name, number);
    WriteSafely(aside, content);
    return aside;
}

bool Files::IsPlainName(std::string_view name) {
    // Unsigned, so that the bytes of UTF-8 letters, 0x80 and up, do not count as below a blank.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

std::string Files::FreeNameBeside(const std::string& name) {
    int number = 1;
    while (Exists(NameBeside(name, number)))
        ++number;
    return NameBeside(name, number);
}

std::string Files::NameBeside(const std::string& name, int number) {
    return name + ".bad" + (number > 1 ? std::to_string(number) : "");
}

// A copy that cannot be read now is no copy to rely on.
bool Files::Holds(const std::string& name, std::string_view content) {
    try {
        return Read(name) == content;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace corvanta
