/*
 * Reads save files into PlayerSave records and writes finished text back. Parse holds the checks
 * that all reads share. Load and Write pass through the one KeptFile of a name, which knows
 * whether the file was looked at, while Peek reads the text without it and so leaves that state
 * alone.
 */
#include "simulation/save/save_files.h"

#include "base/json.h"
#include "base/log.h"

namespace corvanta {
namespace {

void LogMissing(const std::string& name) { Log::Info("File {} not exist.", Files::Instance().PathOf(name)); }

void LogContent(const std::string& name, const std::string& text) {
    Log::Info("File {} content: {}\n<end>", Files::Instance().PathOf(name), text);
}

} // namespace

PlayerSave SaveFiles::Parse(const std::string& text, const std::string& source) {
    auto save = FromJson<PlayerSave>(text, source);
    if (save.map.stations.empty())
        throw std::runtime_error(source + ": map.stations: there is no station");
    save.SetNewGame(false);
    return save;
}

// Nothing comes back both for a missing file and for one that fails to parse; only the log tells
// them apart.
std::optional<PlayerSave> SaveFiles::Peek(const std::string& name, Logged logged) {
    const std::string path = Files::Instance().PathOf(name);
    try {
        const std::optional<std::string> text = KeptFile::ReadText(Files::Instance(), name);
        if (!text) {
            LogMissing(name);
            return std::nullopt;
        }
        if (logged == Logged::Text)
            LogContent(name, *text);
        PlayerSave save = Parse(*text, name);
        if (logged == Logged::Finding)
            Log::Info("File {} holds a save on level {}", path, save.map.id);
        return save;
    } catch (const std::runtime_error&) {
        if (logged == Logged::Finding)
            Log::Info("File {} holds no save that can be read", path);
        return std::nullopt;
    }
}

std::optional<PlayerSave> SaveFiles::Load(const std::string& name) {
    std::optional<PlayerSave> save;
    // If Parse throws, the assignment never happens, so save stays empty for a broken file as it
    // does for a missing one.
    const KeptFile::Found found = Kept(name).Load([&](const std::string& text) {
        LogContent(name, text);
        save = Parse(text, name);
    });
    if (found == KeptFile::Found::Missing)
        LogMissing(name);
    return save;
}

void SaveFiles::Write(const std::string& name, const std::string& json) {
    KeptFile& file = Kept(name);
    // The developer tools can start a game over a file that nobody has tried to read: a sound one is theirs to replace.
    if (!file.isLookedAt())
        file.Load([&](const std::string& text) { Parse(text, name); });
    file.Write([&] {
        Log::Info("Saving at: {}", Files::Instance().PathOf(name));
        return json;
    });
}

// The KeptFile is made at the first use of a name and reused afterwards; a map keeps references to
// it valid when other names are added.
KeptFile& SaveFiles::Kept(const std::string& name) {
    return files_.try_emplace(name, Files::Instance(), name).first->second;
}

} // namespace corvanta
