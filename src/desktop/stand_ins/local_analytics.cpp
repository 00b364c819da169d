/*
 * Turns analytics events into JSON lines and appends them to local files. The three services
 * differ mainly in the extras they add; AnalyticsFile::Append gives them all the same layout.
 * Events are written at once, while the completion of LocalSocialSdk::Initialize waits in a queue
 * for Poll.
 */
#include "desktop/stand_ins/local_analytics.h"

#include "base/json.h"
#include "base/owned_callback.h"

namespace corvanta {
namespace {

// 1 << 20 is 1,048,576 bytes, and the bound applies to each service's file separately.
constexpr std::size_t MAX_BYTES = 1 << 20;

void WriteMembers(JsonWriter& writer, const AnalyticsParameters& members) {
    // The visit passes on the value in its own type, so numbers and booleans need not become text.
    for (const auto& member : members)
        std::visit([&](const auto& value) { writer.Member(member.first, value); }, member.second);
}

} // namespace

AnalyticsFile::AnalyticsFile(const Files& files, const Clock& clock, const std::string& name)
    : clock_(clock), file_(files.PathOf(name), MAX_BYTES) {}

void AnalyticsFile::Append(std::string_view event, const AnalyticsParameters& parameters,
                           const AnalyticsParameters& extras) {
    JsonWriter writer;
    // Extras sit beside "utc" and "event", outside "parameters", so they cannot collide with a
    // parameter's name. A standard event reads
    // {"utc":…,"event":…,"standard":true,"parameters":{…}}.
    WriteMembers(writer.BeginObject().Member("utc", clock_.utcNow().ToString()).Member("event", event), extras);
    WriteMembers(writer.Key("parameters").BeginObject(), parameters);
    // The first EndObject closes "parameters" and the second the line, which must be complete
    // before text() is taken.
    file_.Append(writer.EndObject().EndObject().text());
}

void LocalEngineAnalytics::SendCustom(std::string_view name, const AnalyticsParameters& parameters) {
    file_.Append(name, parameters);
}

void LocalEngineAnalytics::SendStandard(std::string_view name, const AnalyticsParameters& parameters) {
    file_.Append(name, parameters, {{"standard", true}});
}

void LocalSocialSdk::Initialize(const Owner& owner, std::function<void()> onComplete) {
    answers_.Post([this, callback = OwnedCallback(owner, std::move(onComplete))] {
        initialized_ = true;
        callback();
    });
}

void LocalSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                 const AnalyticsParameters& parameters) {
    AnalyticsParameters extras;
    // A missing value leaves the member out, whereas a value of 0 is written as 0.
    if (valueToSum)
        extras.emplace_back("valueToSum", double{*valueToSum});
    file_.Append(name, parameters, extras);
}

void LocalAttributionSdk::SendEvent(std::string_view name, const AnalyticsTexts& values) {
    // Each pair of texts converts to a parameter, so these events share the common layout.
    file_.Append(name, AnalyticsParameters(values.begin(), values.end()));
}

} // namespace corvanta
