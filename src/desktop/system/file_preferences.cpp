#include "desktop/system/file_preferences.h"

#include "base/json.h"
#include "base/log.h"

namespace corvanta {
namespace {

// The game writes whole numbers, fractions and texts alone. Anything else is a later version's or a hand's, and one
// value that this version cannot hold is no reason to lose the others.
std::optional<Preferences::Value> ReadValue(const JsonReader& value) {
    try {
        if (value.isString())
            return value.As<std::string>();
        if (value.isWholeNumber())
            return value.As<int>();
        return value.As<float>();
    } catch (const JsonError& error) {
        Log::Warning("{}, and counts as missing", error.what());
        return std::nullopt;
    }
}

} // namespace

FilePreferences::FilePreferences(Files& files) : file_(files, "preferences.json") {
    isLeftAlone_ = !file_.Load([this](const JsonReader& document) {
        Values values;
        for (const auto& [key, value] : document.members())
            if (value)
                if (std::optional<Value> read = ReadValue(value))
                    values[key] = std::move(*read);
        values_ = attempted_ = values;
    });
    if (isLeftAlone_)
        Log::Warning("This run plays on the default preferences, and leaves preferences.json as it is");
}

FilePreferences::~FilePreferences() {
    if (lastSaveFailed_ || values_ != attempted_)
        Save();
}

void FilePreferences::Save() {
    if (isLeftAlone_)
        return;
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& entry : values_)
        std::visit([&](const auto& value) { writer.Member(entry.first, value); }, entry.second);
    attempted_ = values_;
    lastSaveFailed_ = !file_.Save([&] { return writer.EndObject().text(); });
}

void FilePreferences::Poll() {
    if (values_ != attempted_)
        Save();
}

} // namespace corvanta
