/*
 * Translates the game's events into calls on two services, the engine's analytics and the social
 * SDK. Events without a standard form are built once in GameEventsImplementation and leave through
 * the virtual Send, which each back-end directs to its own service. The other events are written
 * out per back-end, since names, parameter keys and value types differ between the services.
 * Nothing is stored or queued here: a call builds its parameters and hands them straight to the
 * service's instance.
 */
#include "services/analytics/back_ends.h"

namespace corvanta {
namespace {

// The engine service has two entrances. Events with a standard form go through this helper, while
// the shared game events reach SendCustom through EngineAnalyticsImplementation::Send, so the
// choice of function decides how an event is filed.
void SendStandard(std::string_view name, const AnalyticsParameters& parameters) {
    EngineAnalyticsService::Instance().SendStandard(name, parameters);
}

// Gives the three ad events one set of parameters, so that start, complete and skip can be
// compared. The flag stays a bool here, unlike in the social SendAd.
void SendStandardAd(std::string_view name, bool rewarded, AdvertisingNetwork network, const std::string& placementId) {
    SendStandard(name, {{"rewarded", rewarded}, {"network", ToString(network)}, {"placement_id", placementId}});
}

// Bank is the one store that counts as "premium"; a store added to the enum later becomes "soft"
// unless it is named here.
std::string StoreType(Analytics::StoreId store) { return store == Analytics::StoreId::Bank ? "premium" : "soft"; }

} // namespace

void GameEventsImplementation::Research(Text id) { Send(Analytics::RESEARCH_ID, {{"id", id}}); }

void GameEventsImplementation::Upgrade(Text id, int level) {
    Send(Analytics::UPGRADE_ID, {{"id", id}, {"level", level}});
}

void GameEventsImplementation::EngineerSent(int stationId) {
    Send(Analytics::ENGINEER_SENT_ID, {{"station_id", stationId}});
}

void GameEventsImplementation::Ascension(int value) { Send(Analytics::ASCENSION_ID, {{"level", value}}); }

void GameEventsImplementation::StationBought(int id, bool isPaid) {
    Send(Analytics::STATION_BOUGHT_ID, {{"id", id}, {"isPaid", isPaid}});
}

void GameEventsImplementation::Custom(Text id, const AnalyticsTexts& pairs) {
    // Converts the text pairs one by one into general parameters. Numbers that the caller has
    // formatted stay texts: the tracker's level 7 arrives as "7", whereas Upgrade passes its level
    // as an int.
    Send(id, AnalyticsParameters(pairs.begin(), pairs.end()));
}

// Reached from the base class for research, upgrades, stations and the like; the standard events
// below bypass it.
void EngineAnalyticsImplementation::Send(std::string_view name, const AnalyticsParameters& parameters) {
    EngineAnalyticsService::Instance().SendCustom(name, parameters);
}

void EngineAnalyticsImplementation::TutorialStart(Text tutorialId) {
    SendStandard(Analytics::TUTORIAL_START_ID, {{"tutorial_id", tutorialId}});
}

void EngineAnalyticsImplementation::TutorialComplete(Text tutorialId) {
    SendStandard(Analytics::TUTORIAL_COMPLETE_ID, {{"tutorial_id", tutorialId}});
}

void EngineAnalyticsImplementation::TutorialSkip(Text tutorialId) {
    SendStandard(Analytics::TUTORIAL_SKIP_ID, {{"tutorial_id", tutorialId}});
}

void EngineAnalyticsImplementation::TutorialStep(int step, Text tutorialId) {
    SendStandard(Analytics::TUTORIAL_STEP_ID, {{"step_index", step}, {"tutorial_id", tutorialId}});
}

void EngineAnalyticsImplementation::FirstInteraction(Text actionId) {
    SendStandard(Analytics::FIRST_INTERACTION, {{"action_id", actionId}});
}

void EngineAnalyticsImplementation::StoreOpened(StoreId store, Text window) {
    // Sends both the store and the type derived from it: Bank gives "premium", any other store
    // "soft".
    SendStandard(Analytics::STORE_OPENED_ID,
                 {{"type", StoreType(store)}, {"store", ToString(store)}, {"window", window}});
}

void EngineAnalyticsImplementation::StoreItemClick(StoreId store, Text itemId, double amount, Text currency) {
    SendStandard(Analytics::STORE_ITEM_CLICK_ID,
                 {{"type", StoreType(store)}, {"item_id", itemId}, {"amount", amount}, {"currency", currency}});
}

// The two unnamed parameters are the sku and the transaction id. They are accepted to match the
// interface but are not passed on.
void EngineAnalyticsImplementation::Transaction(Text productId, Text, double amount, Text currency, Text) {
    SendStandard(Analytics::TRANSACTION_ID, {{"product_id", productId}, {"amount", amount}, {"currency", currency}});
}

void EngineAnalyticsImplementation::AdStart(bool rewarded, AdvertisingNetwork network, Text placementId) {
    SendStandardAd(Analytics::AD_START_ID, rewarded, network, placementId);
}

void EngineAnalyticsImplementation::AdComplete(bool rewarded, AdvertisingNetwork network, Text placementId) {
    SendStandardAd(Analytics::AD_COMPLETE_ID, rewarded, network, placementId);
}

void EngineAnalyticsImplementation::AdSkip(bool rewarded, AdvertisingNetwork network, Text placementId) {
    SendStandardAd(Analytics::AD_SKIP_ID, rewarded, network, placementId);
}

void EngineAnalyticsImplementation::LevelUp(int level) { SendStandard("level_up", {{"level", level}}); }

// The empty optional stands where StoreItemClick passes its amount, so events sent through here
// carry no value of their own, just parameters.
void SocialAnalyticsImplementation::Send(std::string_view name, const AnalyticsParameters& parameters) {
    SocialSdk::Instance().LogAppEvent(name, std::nullopt, parameters);
}

void SocialAnalyticsImplementation::SendAd(std::string_view name, bool rewarded, AdvertisingNetwork network,
                                           Text placementId) {
    // The flag goes out as the number 1 or 0, in the same way as the SUCCESS parameter of the
    // tutorial events.
    Send(name, {{"rewarded", rewarded ? 1 : 0}, {"network", ToString(network)}, {"placement_id", placementId}});
}

void SocialAnalyticsImplementation::TutorialStart(Text tutorialId) {
    Send("mobile_tutorial_start", {{SocialSdk::CONTENT_ID, tutorialId}});
}

void SocialAnalyticsImplementation::TutorialComplete(Text tutorialId) {
    // Completing and skipping share one event name and differ in SUCCESS alone, 1 here and 0 in
    // TutorialSkip, so a count by name includes both.
    Send(SocialSdk::TUTORIAL_COMPLETION, {{SocialSdk::CONTENT_ID, tutorialId}, {SocialSdk::SUCCESS, 1}});
}

void SocialAnalyticsImplementation::TutorialSkip(Text tutorialId) {
    Send(SocialSdk::TUTORIAL_COMPLETION, {{SocialSdk::CONTENT_ID, tutorialId}, {SocialSdk::SUCCESS, 0}});
}

void SocialAnalyticsImplementation::TutorialStep(int step, Text tutorialId) {
    Send("mobile_tutorial_step", {{SocialSdk::CONTENT_ID, tutorialId}, {"step_index", step}});
}

void SocialAnalyticsImplementation::FirstInteraction(Text actionId) {
    // The first interaction is reported under the SDK's registration event, with the action as the
    // registration method; no account is involved in this call.
    Send(SocialSdk::COMPLETED_REGISTRATION, {{SocialSdk::REGISTRATION_METHOD, actionId}});
}

void SocialAnalyticsImplementation::StoreOpened(StoreId store, Text window) {
    Send(Analytics::STORE_OPENED_ID, {{"store", ToString(store)}, {"window", window}});
}

void SocialAnalyticsImplementation::StoreItemClick(StoreId store, Text itemId, double amount, Text currency) {
    // Goes past Send in order to pass the amount as the event's value. The value is a float, which
    // is exact for whole numbers up to 16,777,216; above that, and for most fractions, it is
    // rounded. Item count and payment info are fixed at 1, whatever the item.
    SocialSdk::Instance().LogAppEvent(SocialSdk::INITIATED_CHECKOUT, static_cast<float>(amount),
                                      {{SocialSdk::CONTENT_TYPE, ToString(store)},
                                       {SocialSdk::CONTENT_ID, itemId},
                                       {SocialSdk::ITEM_COUNT, 1},
                                       {SocialSdk::PAYMENT_INFO_AVAILABLE, 1},
                                       {SocialSdk::CURRENCY, currency}});
}

void SocialAnalyticsImplementation::AdStart(bool rewarded, AdvertisingNetwork network, Text placementId) {
    SendAd(Analytics::AD_START_ID, rewarded, network, placementId);
}

void SocialAnalyticsImplementation::AdComplete(bool rewarded, AdvertisingNetwork network, Text placementId) {
    SendAd(Analytics::AD_COMPLETE_ID, rewarded, network, placementId);
}

void SocialAnalyticsImplementation::AdSkip(bool rewarded, AdvertisingNetwork network, Text placementId) {
    SendAd(Analytics::AD_SKIP_ID, rewarded, network, placementId);
}

void SocialAnalyticsImplementation::LevelUp(int level) { Send(SocialSdk::LEVEL_ACHIEVED, {{SocialSdk::LEVEL, level}}); }

} // namespace corvanta
