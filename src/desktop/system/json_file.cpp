#include "desktop/system/json_file.h"

#include "base/json.h"
#include "base/log.h"

namespace corvanta {

void JsonFile::Load(const std::function<void(const JsonReader&)>& read) {
    try {
        if (files_.Exists(name_))
            read(JsonReader::Parse(files_.Read(name_), files_.PathOf(name_)));
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        isInTheWay_ = true;
        Guarded([this] { KeepAside(); });
    }
}

bool JsonFile::Save(const std::string& text) {
    try {
        if (isInTheWay_)
            KeepAside();
        files_.WriteSafely(name_, text);
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

void JsonFile::KeepAside() {
    if (files_.Exists(name_))
        Log::Warning("The unreadable {} is kept as {}", name_, files_.PathOf(files_.MoveAside(name_)));
    isInTheWay_ = false;
}

} // namespace corvanta
