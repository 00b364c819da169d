// Stands in for an ad service: every ad is a placeholder with a short countdown. Whoever draws it listens to
// PlaceholderOpened, calls Advance each frame and Close from its button. With nobody listening, ads fail to display.
#pragma once

#include "platform/ad_mediation.h"
#include "platform/call_queue.h"

#include <array>
#include <optional>

namespace corvanta {

class LocalAds final : public AdMediation {
public:
    static constexpr double REWARDED_SECONDS = 5;
    static constexpr double INTERSTITIAL_SECONDS = 3;
    static constexpr int ERROR_CANNOT_DISPLAY = -1;

    struct Placeholder {
        AdFormat format;
        std::string placement;
        double secondsLeft;
    };

    /// What the debugger shows of one unit.
    struct Unit {
        std::string id;
        bool isLoaded = false;
        int loads = 0;
        int shows = 0;
        int rewards = 0;
    };

    Event<const Placeholder&> PlaceholderOpened;
    Event<> DebuggerRequested;

    const std::optional<Placeholder>& placeholder() const { return placeholder_; }
    const Unit& unit(AdFormat format) const { return units_[static_cast<std::size_t>(format)]; }
    bool isInitialized() const { return initialized_; }

    /// Runs the countdown.
    void Advance(double seconds);

    /// Ends the ad. It rewards only if its countdown has run out.
    void Close();

    void Poll() { answers_.Run(); }

    void Initialize(const std::string& sdkKey) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string&) const override { return unit(format).isLoaded; }
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;
    void ShowDebugger() override { DebuggerRequested(); }

private:
    Unit& UnitOf(AdFormat format) { return units_[static_cast<std::size_t>(format)]; }

    std::array<Unit, 2> units_;
    std::optional<Placeholder> placeholder_;
    bool initialized_ = false;
    CallQueue answers_;
};

} // namespace corvanta
