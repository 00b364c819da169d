// Sprites, sounds and view templates by address. Assets live as long as this service, so a plain pointer to one is
// safe to keep. An address that names nothing is logged as an error once and gives null; the empty address gives null
// in silence. Finding a sprite reads no picture: the renderer fetches an atlas page when it is first drawn from.
#pragma once

#include "base/service.h"
#include "engine/assets/asset_load.h"
#include "engine/assets/atlas.h"
#include "engine/assets/view_template.h"

#include <set>

namespace corvanta {

class Assets : public Service<Assets> {
public:
    /// Reads every atlas in the folder.
    explicit Assets(const std::filesystem::path& atlasFolder);

    static const Sprite* GetSprite(std::string_view address);
    static const ViewTemplate* GetTemplate(std::string_view address);

    /// As GetSprite, for a picture that need not exist.
    static const Sprite* TryGetSprite(std::string_view address);

    /// The whole pictures, not their parts, whose addresses start with the prefix, in order.
    static std::vector<const Sprite*> SpritesUnder(std::string_view prefix);

    /// The ending is ignored, so "Assets/Game/Sprites/a.png" can be made to mean "ui/a".
    static void AddAlias(std::string prefix, std::string replacement);

    static void RegisterTemplate(const std::string& address, ViewTemplate::Factory factory);

    static AssetLoad<Sprite> LoadSprite(std::string address);
    static AssetLoad<ViewTemplate> LoadTemplate(std::string address);

    /// Ends the loads that were started before this frame.
    void FinishLoads();

private:
    template <class T, class Get>
    static AssetLoad<T> Load(Get get);

    void ReportMissing(std::string_view kind, std::string_view address);

    std::vector<std::unique_ptr<Atlas>> atlases_;
    std::map<std::string, const Sprite*, std::less<>> sprites_;
    std::map<std::string, ViewTemplate, std::less<>> templates_;
    std::map<std::string, std::string> aliases_;
    std::set<std::string, std::less<>> reported_;
    std::vector<std::function<void()>> loading_;
};

} // namespace corvanta
