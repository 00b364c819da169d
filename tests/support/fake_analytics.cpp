/*
 * Turns each event into one line through Describe and appends it to the service's events. The
 * social SDK also holds back its completion callback until Poll, so a caller sees it initialized
 * only a step later.
 */
#include "support/fake_analytics.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

std::string Describe(std::string_view name, const AnalyticsParameters& parameters) {
    std::string line(name);
    for (const auto& [key, value] : parameters) {
        const std::string text = std::visit([](const auto& each) { return fmt::to_string(each); }, value);
        line += " " + key + "=" + (std::holds_alternative<std::string>(value) ? "'" + text + "'" : text);
    }
    return line;
}

} // namespace

void FakeEngineAnalytics::SendCustom(std::string_view name, const AnalyticsParameters& parameters) {
    events.push_back(Describe(name, parameters));
}

void FakeEngineAnalytics::SendStandard(std::string_view name, const AnalyticsParameters& parameters) {
    events.push_back("standard:" + Describe(name, parameters));
}

void FakeSocialSdk::Poll() {
    // With a dead owner nothing happens and initialized_ stays false. The flag is set before the
    // call, so the callback already sees it, and the exchange empties the slot first, so the
    // callback runs once and may itself call Initialize.
    if (onInitialized_.isAlive()) {
        initialized_ = true;
        std::exchange(onInitialized_, {})();
    }
}

void FakeSocialSdk::Initialize(const Owner& owner, std::function<void()> onComplete) {
    onInitialized_ = {owner, std::move(onComplete)};
}

void FakeSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                const AnalyticsParameters& parameters) {
    // Tests whether a sum is present, not its value, so a sum of zero is written too.
    events.push_back(Describe(name, parameters) + (valueToSum ? fmt::format(" sum={}", *valueToSum) : ""));
}

void FakeAttributionSdk::SendEvent(std::string_view name, const AnalyticsTexts& values) {
    events.push_back(Describe(name, {values.begin(), values.end()}));
}

} // namespace corvanta
