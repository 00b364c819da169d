// The service that supplies ads. A unit holds at most one loaded ad, and showing it uses it up. The events are raised
// on the main thread, in a later frame than the request, and carry the unit's identifier.
#pragma once

#include "base/event.h"
#include "base/service.h"

#include <string>

namespace corvanta {

enum class AdFormat { Rewarded, Interstitial };

struct AdEvents {
    Event<const std::string&> Loaded;
    Event<const std::string&, int> LoadFailed; ///< With an error code.
    Event<const std::string&> Displayed;
    Event<const std::string&, int> DisplayFailed; ///< With an error code.
    Event<const std::string&> Clicked;
    Event<const std::string&> ReceivedReward; ///< Rewarded ads only, before Hidden.
    Event<const std::string&> Hidden;
};

class AdMediation : public Service<AdMediation> {
public:
    Event<> Initialized;

    virtual ~AdMediation() = default;

    AdEvents& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? rewarded_ : interstitial_; }

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;
    virtual void ShowDebugger() = 0;

private:
    AdEvents rewarded_;
    AdEvents interstitial_;
};

} // namespace corvanta
