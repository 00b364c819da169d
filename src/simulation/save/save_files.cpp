#include "simulation/save/save_files.h"

#include "base/json.h"
#include "base/log.h"
#include "platform/files.h"

namespace corvanta {
namespace {

/// A disk that fails now and then fails a read as well; one failure says nothing about the file.
constexpr int READ_ATTEMPTS = 3;

/// Nothing for a missing file; throws for an unreadable one.
std::optional<PlayerSave> Read(const std::string& name) {
    Files& files = Files::Instance();
    if (!files.Exists(name)) {
        Log::Info("File {} not exist.", files.PathOf(name));
        return std::nullopt;
    }
    const std::string text = files.Read(name);
    Log::Info("File {} content: {}\n<end>", files.PathOf(name), text);
    return SaveFiles::Parse(text, name);
}

} // namespace

PlayerSave SaveFiles::Parse(const std::string& text, const std::string& source) {
    auto save = FromJson<PlayerSave>(text, source);
    if (save.map.stations.empty())
        throw std::runtime_error(source + ": map.stations: there is no station");
    save.SetNewGame(false);
    return save;
}

std::optional<PlayerSave> SaveFiles::Load(const std::string& name) {
    for (int attempt = 1;; ++attempt)
        try {
            std::optional<PlayerSave> save = Read(name);
            duties_[name] = BeforeWriting::Nothing;
            return save;
        } catch (const FileError& error) {
            if (attempt < READ_ATTEMPTS)
                continue;
            Log::Error("The save cannot be read from the disk, and will not be written over: {}", error.what());
            duties_[name] = BeforeWriting::Reread;
            return std::nullopt;
        } catch (const std::runtime_error& error) {
            Log::Error("The save cannot be read: {}", error.what());
            TrySetAside(name, BeforeWriting::Move);
            return std::nullopt;
        }
}

std::optional<PlayerSave> SaveFiles::Peek(const std::string& name) {
    try {
        return Read(name);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void SaveFiles::KeepCopy(const std::string& name) { TrySetAside(name, BeforeWriting::Copy); }

void SaveFiles::Write(const std::string& name, const std::string& json) {
    // The developer tools can start a game over a file that nobody has tried to read.
    if (!duties_.contains(name))
        Load(name);
    SetAside(name);
    Log::Info("Saving at: {}", Files::Instance().PathOf(name));
    Files::Instance().WriteSafely(name, json);
}

bool SaveFiles::IsDamaged(const std::string& name) {
    try {
        Read(name);
        return false;
    } catch (const FileError&) {
        throw;
    } catch (const std::runtime_error&) {
        return true;
    }
}

void SaveFiles::SetAside(const std::string& name) {
    Files& files = Files::Instance();
    BeforeWriting& duty = duties_[name];
    // Throws while the disk still fails. A file that reads now holds a game that this run never loaded: it is kept.
    if (duty == BeforeWriting::Reread)
        duty = IsDamaged(name) ? BeforeWriting::Move : BeforeWriting::Copy;
    if (duty != BeforeWriting::Nothing && files.Exists(name)) {
        const std::string aside = duty == BeforeWriting::Move ? files.MoveAside(name) : files.CopyAside(name);
        Log::Warning("The save is kept as {}", files.PathOf(aside));
    }
    duty = BeforeWriting::Nothing;
}

void SaveFiles::TrySetAside(const std::string& name, BeforeWriting how) {
    duties_[name] = how;
    try {
        SetAside(name);
    } catch (const FileError& error) {
        Log::Error("The save cannot be set aside, and will not be written over: {}", error.what());
    }
}

} // namespace corvanta
