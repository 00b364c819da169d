// The three analytics back-ends: each puts the game's events into the words of one of the platform's services.
#pragma once

#include "services/analytics/analytics.h"

namespace corvanta {

/// The events that have no standard form anywhere, and so go out alike to the services that take them.
class GameEventsImplementation : public IAnalyticsImplementation {
public:
    void Research(Text id) override;
    void Upgrade(Text id, int level) override;
    void EngineerSent(int stationId) override;
    void Ascension(int value) override;
    void StationBought(int id, bool isPaid) override;
    // The id becomes the event name itself, whereas the events above have fixed names and carry
    // their id as a parameter.
    void Custom(Text id, const AnalyticsTexts& pairs) override;

private:
    // The one step that a service must supply for the shared events. It is private, yet derived
    // classes can override it, and the public methods above call it after building the parameters.
    // A new back-end that derives from this class gets all six events by implementing it.
    virtual void Send(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

// Divides its events over two channels of the engine service: the overrides below use the standard
// one, the inherited game events the custom one.
class EngineAnalyticsImplementation final : public GameEventsImplementation {
public:
    void TutorialStart(Text tutorialId) override;
    void TutorialComplete(Text tutorialId) override;
    void TutorialSkip(Text tutorialId) override;
    void TutorialStep(int step, Text tutorialId) override;
    void FirstInteraction(Text actionId) override;
    void StoreOpened(StoreId store, Text window) override;
    void StoreItemClick(StoreId store, Text itemId, double amount, Text currency) override;
    // Overridden in this back-end but not in SocialAnalyticsImplementation, which leaves purchases
    // to the base class.
    void Transaction(Text productId, Text sku, double amount, Text currency, Text transactionID) override;
    void AdStart(bool rewarded, AdvertisingNetwork network, Text placementId) override;
    void AdComplete(bool rewarded, AdvertisingNetwork network, Text placementId) override;
    void AdSkip(bool rewarded, AdvertisingNetwork network, Text placementId) override;
    void LevelUp(int level) override;

private:
    void Send(std::string_view name, const AnalyticsParameters& parameters) override;
};

// Maps events to the SDK's predefined names where the code uses one, and otherwise sends a name of
// the game's own, such as "mobile_tutorial_start".
class SocialAnalyticsImplementation final : public GameEventsImplementation {
public:
    void TutorialStart(Text tutorialId) override;
    void TutorialComplete(Text tutorialId) override;
    void TutorialSkip(Text tutorialId) override;
    void TutorialStep(int step, Text tutorialId) override;
    void FirstInteraction(Text actionId) override;
    void StoreOpened(StoreId store, Text window) override;
    // Logged as the start of a checkout, with the amount as the event's value instead of a
    // parameter.
    void StoreItemClick(StoreId store, Text itemId, double amount, Text currency) override;
    void AdStart(bool rewarded, AdvertisingNetwork network, Text placementId) override;
    void AdComplete(bool rewarded, AdvertisingNetwork network, Text placementId) override;
    void AdSkip(bool rewarded, AdvertisingNetwork network, Text placementId) override;
    void LevelUp(int level) override;

private:
    // Serves the inherited game events and nearly all the overrides above, so a change here
    // affects both kinds.
    void Send(std::string_view name, const AnalyticsParameters& parameters) override;
    void SendAd(std::string_view name, bool rewarded, AdvertisingNetwork network, Text placementId);
};

/// Takes the custom events only.
class AttributionAnalytics final : public IAnalyticsImplementation {
public:
    void Custom(Text id, const AnalyticsTexts& pairs) override { AttributionSdk::Instance().SendEvent(id, pairs); }
};

} // namespace corvanta
