// The analytics services as lists of lines that a test can compare. A line is the event's name and its parameters,
// with texts in single quotes so that they differ from numbers: "upgrade id='Energy1.Production' level=3".
#pragma once

#include "base/owned_callback.h"
#include "platform/analytics_services.h"

namespace corvanta {

class FakeEngineAnalytics final : public EngineAnalyticsService {
public:
    /// The name of a standard event starts with "standard:".
    std::vector<std::string> events;

    void SendCustom(std::string_view name, const AnalyticsParameters& parameters) override;
    void SendStandard(std::string_view name, const AnalyticsParameters& parameters) override;
};

class FakeSocialSdk final : public SocialSdk {
public:
    /// A value to sum comes last, as "sum=0.99".
    std::vector<std::string> events;
    int activations = 0;

    void Poll();
    void EndRun() { initialized_ = false; }

    bool isInitialized() const override { return initialized_; }
    void Initialize(const Owner& owner, std::function<void()> onComplete) override;
    void ActivateApp() override { ++activations; }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AnalyticsParameters& parameters) override;

private:
    bool initialized_ = false;
    OwnedCallback<> onInitialized_;
};

class FakeAttributionSdk final : public AttributionSdk {
public:
    std::vector<std::string> events;

    void SendEvent(std::string_view name, const AnalyticsTexts& values) override;
    std::string deviceId() const override { return "attribution-id"; }
};

} // namespace corvanta
