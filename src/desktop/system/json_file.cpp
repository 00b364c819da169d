/*
 * Puts JSON parsing between a kept file and its reader: Load and Save both wrap the reader through
 * Parsing, and turn the kept file's exceptions into a bool.
 */
#include "desktop/system/json_file.h"

#include "base/json.h"
#include "base/log.h"

namespace corvanta {

bool JsonFile::Load(const Reader& read) {
    try {
        file_.Load(Parsing(read));
        return true;
    } catch (const FileUnreadable&) {
        return false; // Logged already, and the file is left for a later read.
    }
}

bool JsonFile::Save(const std::function<std::string()>& text, const Reader& readLate) {
    try {
        // An empty reader must stay empty: wrapped by Parsing it would pass for a real one, and
        // throw when called.
        file_.Write(text, readLate ? Parsing(readLate) : KeptFile::Reader());
        return true;
    } catch (const FileUnreadable&) {
        return false; // Logged already.
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

KeptFile::Reader JsonFile::Parsing(const Reader& read) const {
    // Holds copies of the path and the reader, so it does not point back to this object.
    return [path = path_, read](const std::string& text) { read(JsonReader::Parse(text, path)); };
}

} // namespace corvanta
