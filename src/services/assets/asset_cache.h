// One load per key for each screen state: asking again gives the same load, whether it is running, done or failed.
#pragma once

#include "engine/assets/asset_load.h"

#include <map>
#include <string>
#include <typeindex>

namespace corvanta {

template <class T>
class AssetCache {
public:
    using AssetLoader = AssetLoad<T> (*)(std::string key);

    explicit AssetCache(AssetLoader loader) : loader_(loader) {}

    AssetLoad<T> CheckRequest(std::type_index state, const std::string& key) {
        Loads& loads = requestedByStates_[state];
        auto found = loads.find(key);
        if (found == loads.end())
            found = loads.emplace(key, loader_(key)).first;
        return found->second;
    }

    /// The asset, if it has arrived for any state.
    const T* FindLoaded(const std::string& key) const {
        for (const auto& [state, loads] : requestedByStates_)
            if (const auto found = loads.find(key); found != loads.end() && found->second.result())
                return found->second.result();
        return nullptr;
    }

    /// Loads that are still running are only forgotten, so whoever waits for one still gets its asset.
    void ReleaseStateAssets(std::type_index state) {
        for (const auto& [key, load] : std::exchange(requestedByStates_[state], {}))
            if (load.status() == LoadStatus::Succeeded)
                load.Release();
    }

private:
    using Loads = std::map<std::string, AssetLoad<T>>;

    AssetLoader loader_;
    std::map<std::type_index, Loads> requestedByStates_;
};

} // namespace corvanta
