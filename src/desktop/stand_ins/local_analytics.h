// Stand-ins for the three analytics services. Nothing leaves the machine: each writes its events to a bounded file in
// the data folder, one JSON object a line.
#pragma once

#include "desktop/system/line_file.h"
#include "platform/analytics_services.h"
#include "platform/call_queue.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace corvanta {

// One service's event log. It stamps each event with the UTC time at which Append runs, so callers
// pass no time.
class AnalyticsFile {
public:
    AnalyticsFile(const Files& files, const Clock& clock, const std::string& name);

    /// `extras` become members of the line itself.
    void Append(std::string_view event, const AnalyticsParameters& parameters, const AnalyticsParameters& extras = {});

private:
    // Held by reference, so the clock must outlive this object; DesktopPlatform ensures it by
    // declaring its clock before the services.
    const Clock& clock_;
    // The path is worked out once in the constructor, and `files` is not kept.
    LineFile file_;
};

// Custom and standard events share one file; only the extra member "standard" tells them apart.
class LocalEngineAnalytics final : public EngineAnalyticsService {
public:
    LocalEngineAnalytics(const Files& files, const Clock& clock) : file_(files, clock, "analytics-engine.jsonl") {}

    void SendCustom(std::string_view name, const AnalyticsParameters& parameters) override;
    void SendStandard(std::string_view name, const AnalyticsParameters& parameters) override;

private:
    AnalyticsFile file_;
};

// Logging does not depend on initialisation: events that arrive before it completes are written
// all the same.
class LocalSocialSdk final : public SocialSdk {
public:
    LocalSocialSdk(const Files& files, const Clock& clock) : file_(files, clock, "analytics-social.jsonl") {}

    // Without this call Initialize never completes and isInitialized stays false.
    void Poll() { answers_.Run(); }

    bool isInitialized() const override { return initialized_; }
    void Initialize(const Owner& owner, std::function<void()> onComplete) override;
    // With no parameters the line still carries an empty "parameters" object.
    void ActivateApp() override { file_.Append("activate_app", {}); }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AnalyticsParameters& parameters) override;

private:
    AnalyticsFile file_;
    // Set by the queued answer just before the completion callback, so that callback already sees
    // true.
    bool initialized_ = false;
    CallQueue answers_;
};

// Sends its events without extras, and the device id is not added to the lines.
class LocalAttributionSdk final : public AttributionSdk {
public:
    LocalAttributionSdk(const Files& files, const Clock& clock, std::string deviceId)
        : file_(files, clock, "analytics-attribution.jsonl"), deviceId_(std::move(deviceId)) {}

    void SendEvent(std::string_view name, const AnalyticsTexts& values) override;
    std::string deviceId() const override { return deviceId_; }

private:
    AnalyticsFile file_;
    // Fixed at construction; DesktopPlatform passes the device's uniqueId.
    std::string deviceId_;
};

} // namespace corvanta
