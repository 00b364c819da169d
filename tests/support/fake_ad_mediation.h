// Ads that load by the next frame and stay on screen until the test ends them.
#pragma once

#include "platform/ad_mediation.h"
#include "platform/call_queue.h"

#include <map>
#include <optional>
#include <set>

namespace corvanta {

class FakeAdMediation final : public AdMediation {
public:
    struct Ad {
        AdFormat format;
        std::string unitId;
        std::string placement;
    };

    /// While one is set, every load or display fails with that code.
    std::optional<int> loadError;
    std::optional<int> displayError;

    std::optional<Ad> showing;
    std::map<AdFormat, int> loadRequests;
    int debuggerRequests = 0;

    /// The player watches the ad to its end and closes it.
    void Finish();

    /// The player closes the ad, unrewarded.
    void Close();

    void Poll() { answers_.Run(); }
    void EndRun();

    void Initialize(const std::string& sdkKey) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string&) const override { return loaded_.contains(format); }
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;
    void ShowDebugger() override { ++debuggerRequests; }

private:
    std::set<AdFormat> loaded_;
    CallQueue answers_;
};

} // namespace corvanta
