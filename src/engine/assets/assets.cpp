/*
 * Builds one table of sprites from all the atlases in a folder, and answers lookups from it and
 * from a table of registered templates. A sprite address that is not in the table may be rewritten
 * by an alias and looked up again. Loads are lookups put off: Load queues one, and FinishLoads
 * runs it and fills the state shared with the caller.
 */
#include "engine/assets/assets.h"

#include "base/log.h"

namespace corvanta {

Assets::Assets(const std::filesystem::path& atlasFolder) {
    std::error_code problem;
    for (const auto& entry : std::filesystem::directory_iterator(atlasFolder, problem)) {
        if (entry.path().extension() != ".json")
            continue;
        try {
            // An atlas that throws is never added, and the others are still read. The table points
            // into atlases held by pointer, so growing the list moves no sprite. Of two sprites
            // with one address, the one read last stays.
            for (const Sprite& sprite : atlases_.emplace_back(std::make_unique<Atlas>(entry.path()))->sprites())
                sprites_[sprite.address] = &sprite;
        } catch (const std::exception& error) {
            Log::Error("Cannot read an atlas: {}", error.what());
        }
    }
    if (problem)
        Log::Error("Cannot read the atlases in {}: {}", atlasFolder.string(), problem.message());
}

const Sprite* Assets::TryGetSprite(std::string_view address) {
    const Assets& self = Instance();
    if (const auto found = self.sprites_.find(address); found != self.sprites_.end())
        return found->second;

    // The first fitting prefix in map order decides, even if it leads to nothing; a shorter prefix
    // sorts before a longer one that extends it. With "Assets/Game/Sprites/" standing for "ui/",
    // "Assets/Game/Sprites/a.png" leaves "a.png", loses its ending and is looked up as "ui/a".
    for (const auto& [prefix, replacement] : self.aliases_) {
        if (address.starts_with(prefix)) {
            const std::string_view rest = address.substr(prefix.size());
            return TryGetSprite(replacement + std::string(rest.substr(0, rest.rfind('.'))));
        }
    }
    return nullptr;
}

const Sprite* Assets::GetSprite(std::string_view address) {
    const Sprite* const sprite = TryGetSprite(address);
    if (sprite == nullptr)
        Instance().ReportMissing("sprite", address);
    return sprite;
}

const ViewTemplate* Assets::GetTemplate(std::string_view address) {
    Assets& self = Instance();
    if (const auto found = self.templates_.find(address); found != self.templates_.end())
        return &found->second;
    self.ReportMissing("view template", address);
    return nullptr;
}

std::vector<const Sprite*> Assets::SpritesUnder(std::string_view prefix) {
    const auto& all = Instance().sprites_;
    std::vector<const Sprite*> sprites;
    for (auto entry = all.lower_bound(prefix); entry != all.end() && entry->first.starts_with(prefix); ++entry)
        if (entry->first.find('#') == std::string::npos)
            sprites.push_back(entry->second);
    return sprites;
}

void Assets::AddAlias(std::string prefix, std::string replacement) {
    Instance().aliases_[std::move(prefix)] = std::move(replacement);
}

void Assets::RegisterTemplate(const std::string& address, ViewTemplate::Factory factory) {
    Instance().templates_[address] = {address, std::move(factory)};
}

template <class T, class Get>
AssetLoad<T> Assets::Load(Get get) {
    AssetLoad<T> load;
    // The lookup runs in FinishLoads, not here, so a missing asset is also reported only then.
    Instance().loading_.emplace_back([load, get = std::move(get)] { load.Finish(get()); });
    return load;
}

AssetLoad<Sprite> Assets::LoadSprite(std::string address) {
    return Load<Sprite>([address = std::move(address)] { return GetSprite(address); });
}

AssetLoad<ViewTemplate> Assets::LoadTemplate(std::string address) {
    return Load<ViewTemplate>([address = std::move(address)] { return GetTemplate(address); });
}

void Assets::FinishLoads() {
    // The list is emptied first, so a load started by one of these waits for the next call and
    // cannot disturb the loop.
    for (const auto& finish : std::exchange(loading_, {}))
        Guarded(finish);
}

void Assets::ReportMissing(std::string_view kind, std::string_view address) {
    // The kind is not part of the key: an address missing both as a sprite and as a template is
    // logged once.
    if (!address.empty() && reported_.emplace(address).second)
        Log::Error("There is no {} \"{}\"", kind, address);
}

} // namespace corvanta
