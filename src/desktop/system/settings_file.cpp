/*
 * Lays two documents over the built-in defaults, first the shipped one and then the data folder's,
 * so the later one wins wherever both name a member. Each is read under its own guard, so a fault
 * in one does not keep the other out.
 */
#include "desktop/system/settings_file.h"

#include "base/guarded.h"
#include "base/json.h"
#include "platform/kept_file.h"

namespace corvanta {
namespace {

constexpr auto FILE_NAME = "settings.json";

// Works on its own copy: if a member throws halfway, the caller's assignment never happens and its
// settings stay whole, not half overridden.
DeploymentSettings Overridden(DeploymentSettings settings, const JsonReader& document) {
    JsonFields fields(document);
    fields("appIdentifier", settings.appIdentifier);
    fields("server", settings.server);
    fields("remoteConfigUrl", settings.remoteConfigUrl);
    fields("supportEmail", settings.supportEmail);
    fields("chatUrl", settings.chatUrl);
    fields("musicCreditsUrl", settings.musicCreditsUrl);
    fields("privacyPolicyUrl", settings.privacyPolicyUrl);
    fields("termsOfUseUrl", settings.termsOfUseUrl);
    fields("adsSdkKey", settings.adsSdkKey);
    fields("rewardedUnitId", settings.rewardedUnitId);
    fields("interstitialUnitId", settings.interstitialUnitId);
    // Drops every slash at the end, so "host/api//" becomes "host/api".
    while (settings.server.ends_with('/'))
        settings.server.pop_back();
    return settings;
}

} // namespace

DeploymentSettings LoadDeploymentSettings(const std::filesystem::path& assetFolder, Files& files) {
    DeploymentSettings settings;
    Guarded([&] { settings = Overridden(settings, JsonReader::ParseFile(assetFolder / FILE_NAME)); });
    Guarded([&] {
        // Without a text the shipped settings stand.
        if (const std::optional<std::string> text = KeptFile::ReadText(files, FILE_NAME))
            settings = Overridden(settings, JsonReader::Parse(*text, files.PathOf(FILE_NAME)));
    });
    return settings;
}

} // namespace corvanta
