// The three services that take analytics events. They queue and send on their own terms and report no failure.
#pragma once

#include "base/owner.h"
#include "base/service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvanta {

using AnalyticsValue = std::variant<std::string, int, bool, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
using AnalyticsTexts = std::vector<std::pair<std::string, std::string>>;

/// The engine's analytics. It builds its own reports from the standard events, and only counts the custom ones.
class EngineAnalyticsService : public Service<EngineAnalyticsService> {
public:
    virtual ~EngineAnalyticsService() = default;

    virtual void SendCustom(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SendStandard(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

/// A social network's app events.
class SocialSdk : public Service<SocialSdk> {
public:
    // The events and parameters that the network knows.
    static constexpr auto TUTORIAL_COMPLETION = "tutorial_completion";
    static constexpr auto COMPLETED_REGISTRATION = "completed_registration";
    static constexpr auto INITIATED_CHECKOUT = "initiated_checkout";
    static constexpr auto LEVEL_ACHIEVED = "level_achieved";
    static constexpr auto CONTENT_ID = "content_id";
    static constexpr auto CONTENT_TYPE = "content_type";
    static constexpr auto SUCCESS = "success";
    static constexpr auto REGISTRATION_METHOD = "registration_method";
    static constexpr auto ITEM_COUNT = "item_count";
    static constexpr auto PAYMENT_INFO_AVAILABLE = "payment_info_available";
    static constexpr auto CURRENCY = "currency";
    static constexpr auto LEVEL = "level";

    virtual ~SocialSdk() = default;

    virtual bool isInitialized() const = 0;
    virtual void Initialize(const Owner& owner, std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const AnalyticsParameters& parameters) = 0;
};

/// The service that tells where players came from.
class AttributionSdk : public Service<AttributionSdk> {
public:
    virtual ~AttributionSdk() = default;

    virtual void SendEvent(std::string_view name, const AnalyticsTexts& values) = 0;

    /// What the service calls this installation.
    virtual std::string deviceId() const = 0;
};

} // namespace corvanta
