// The settings that whoever publishes the game supplies: addresses and keys. An address left empty switches its
// feature off. docs/server.md describes them.
#pragma once

#include "base/service.h"

#include <string>
#include <string_view>

namespace corvanta {

struct DeploymentSettings {
    std::string appIdentifier;
    std::string server;
    std::string remoteConfigUrl; ///< "{0}" in it stands for the local time in ticks, which defeats caches.
    std::string supportEmail;
    std::string chatUrl;
    std::string musicCreditsUrl;
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;
    std::string adsSdkKey;
    std::string rewardedUnitId;
    std::string interstitialUnitId;

    /// The address of a path on the game's server; empty when there is no server.
    std::string ServerUrl(std::string_view path) const { return server.empty() ? server : server + std::string(path); }

    std::string storePageUrl() const { return "market://details?id=" + appIdentifier; }
};

class Deployment : public Service<Deployment> {
public:
    explicit Deployment(DeploymentSettings settings) : settings_(std::move(settings)) {}

    const DeploymentSettings& settings() const { return settings_; }
    DeploymentSettings& settings() { return settings_; }

private:
    DeploymentSettings settings_;
};

} // namespace corvanta
