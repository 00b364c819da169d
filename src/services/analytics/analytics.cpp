/*
 * Passes each analytics event on to all registered back-ends. The public methods hand FanOut a
 * pointer to the matching back-end method and its arguments. FanOut calls it on every back-end or,
 * while there are none, stores the call in waiting_, which Init replays once back-ends exist.
 */
#include "services/analytics/analytics.h"

#include "base/log.h"
#include "services/analytics/back_ends.h"

#include <array>

namespace corvanta {
namespace {

using BackEnd = IAnalyticsImplementation;

} // namespace

// Defined here, where the back-end class is complete, because destroying services_ deletes the
// back-ends through unique_ptr.
Analytics::Analytics() = default;
Analytics::~Analytics() = default;

// The back-ends start late in the loading screen, after the session counts have been taken. A waiting event holds
// copies of its texts, as the caller's may be gone by then.
template <class Operation, class... Args>
void Analytics::FanOut(Operation operation, const Args&... args) {
    Analytics& self = Instance();
    if (self.services_.empty()) {
        self.waiting_.emplace_back(
            [operation, args...](BackEnd& service) { std::invoke(operation, service, args...); });
        return;
    }
    // std::invoke applies the member pointer to the back-end: &BackEnd::LevelUp with 5 becomes
    // service->LevelUp(5), a virtual call.
    for (const auto& service : self.services_)
        std::invoke(operation, *service, args...);
}

void Analytics::Init(BackEnds services) {
    Analytics& self = Instance();
    std::ranges::move(services, std::back_inserter(self.services_));
    for (const auto& service : self.services_)
        service->Init();
    // With still no back-end to receive them, the waiting events are kept for a later Init.
    if (self.services_.empty())
        return;
    // The list is emptied before anything is sent, so a later Init cannot send these events again.
    // The outer loop runs over events, so every back-end has had the first before any gets the
    // second.
    for (const auto& send : std::exchange(self.waiting_, {}))
        for (const auto& service : self.services_)
            send(*service);
}

Analytics::BackEnds Analytics::MakeBackEnds() {
    BackEnds services;
    services.push_back(std::make_unique<EngineAnalyticsImplementation>());
    services.push_back(std::make_unique<SocialAnalyticsImplementation>());
    services.push_back(std::make_unique<AttributionAnalytics>());
    return services;
}

// A new kind of event needs a virtual method with an empty body in IAnalyticsImplementation and a
// forwarder like these.
void Analytics::Research(Text id) { FanOut(&BackEnd::Research, id); }
void Analytics::Upgrade(Text id, int level) { FanOut(&BackEnd::Upgrade, id, level); }
void Analytics::EngineerSent(int stationId) { FanOut(&BackEnd::EngineerSent, stationId); }
void Analytics::Ascension(int value) { FanOut(&BackEnd::Ascension, value); }
void Analytics::StationBought(int id, bool isPaid) { FanOut(&BackEnd::StationBought, id, isPaid); }
void Analytics::TutorialStart(Text tutorialId) { FanOut(&BackEnd::TutorialStart, tutorialId); }
void Analytics::TutorialComplete(Text tutorialId) { FanOut(&BackEnd::TutorialComplete, tutorialId); }
void Analytics::TutorialSkip(Text tutorialId) { FanOut(&BackEnd::TutorialSkip, tutorialId); }
void Analytics::TutorialStep(int step, Text tutorialId) { FanOut(&BackEnd::TutorialStep, step, tutorialId); }
void Analytics::FirstInteraction(Text actionId) { FanOut(&BackEnd::FirstInteraction, actionId); }
void Analytics::StoreOpened(StoreId store, Text window) { FanOut(&BackEnd::StoreOpened, store, window); }
void Analytics::LevelUp(int level) { FanOut(&BackEnd::LevelUp, level); }

void Analytics::StoreItemClick(StoreId store, Text itemId, double amount, Text currency) {
    FanOut(&BackEnd::StoreItemClick, store, itemId, amount, currency);
}

void Analytics::Transaction(Text productId, Text sku, double amount, Text currency, Text transactionID, Text) {
    FanOut(&BackEnd::Transaction, productId, sku, amount, currency, transactionID);
}

void Analytics::AdStart(bool rewarded, AdvertisingNetwork network, Text placementId) {
    FanOut(&BackEnd::AdStart, rewarded, network, placementId);
}

void Analytics::AdComplete(bool rewarded, AdvertisingNetwork network, Text placementId) {
    FanOut(&BackEnd::AdComplete, rewarded, network, placementId);
}

void Analytics::AdSkip(bool rewarded, AdvertisingNetwork network, Text placementId) {
    FanOut(&BackEnd::AdSkip, rewarded, network, placementId);
}

void Analytics::Custom(Text id, OptionalText p1, OptionalText v1, OptionalText p2, OptionalText v2, OptionalText p3,
                       OptionalText v3) {
    std::string line = id;
    AnalyticsTexts pairs;
    // std::tie groups references, so no text is copied for the loop. Custom("rv_error",
    // "ErrorType", "Load", "ErrorCode", "3") logs "rv_error ErrorType-Load ErrorCode-3" and sends
    // two pairs; a name without a value would log as "name-" and add no pair.
    for (const auto& [name, value] : {std::tie(p1, v1), std::tie(p2, v2), std::tie(p3, v3)}) {
        if (name || value)
            line += fmt::format(" {}-{}", name.value_or(""), value.value_or(""));
        if (name && value)
            pairs.emplace_back(*name, *value);
    }
    // Logged before the fan-out, so the line appears at once even when the event has to wait for
    // back-ends.
    Log::Info("Analytics. Event: {}", line);
    FanOut(&BackEnd::Custom, id, pairs);
}

std::string ToString(Analytics::StoreId store) {
    // The enum value is the index, so Station, the third, reads NAMES[2]; a new enumerator needs
    // its name at the same position.
    constexpr std::array NAMES{"Bank", "Menu", "Station", "Obstacle"};
    return NAMES.at(static_cast<std::size_t>(store));
}

std::string ToString(AdvertisingNetwork network) {
    constexpr std::array NAMES{"None", "Mediation"};
    return NAMES.at(static_cast<std::size_t>(network));
}

} // namespace corvanta
