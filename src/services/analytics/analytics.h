// The one way out for analytics events. Each goes to every back-end in the order they were given; an exception from
// one ends the round and reaches the caller. Events sent before the first back-ends are given wait for them, in order,
// and reach those back-ends once Init has initialised them.
#pragma once

#include "base/service.h"
#include "platform/analytics_services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvanta {

class IAnalyticsImplementation;

enum class AdvertisingNetwork { None, Mediation };

class Analytics : public Service<Analytics> {
public:
    /// The screen that a store event comes from.
    enum class StoreId { Bank, Menu, Station, Obstacle };

    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;
    using BackEnds = std::vector<std::unique_ptr<IAnalyticsImplementation>>;

    static constexpr auto FIRST_INTERACTION = "first_interaction";
    static constexpr auto RESEARCH_ID = "research";
    static constexpr auto UPGRADE_ID = "upgrade";
    static constexpr auto ENGINEER_SENT_ID = "engineer_sent";
    static constexpr auto ASCENSION_ID = "ascension";
    static constexpr auto STATION_BOUGHT_ID = "station_bought";
    static constexpr auto TUTORIAL_START_ID = "tutorial_start";
    static constexpr auto TUTORIAL_SKIP_ID = "tutorial_skip";
    static constexpr auto TUTORIAL_STEP_ID = "tutorial_step";
    static constexpr auto TUTORIAL_COMPLETE_ID = "tutorial_complete";
    static constexpr auto TRANSACTION_ID = "transaction";
    static constexpr auto STORE_OPENED_ID = "store_opened";
    static constexpr auto STORE_ITEM_CLICK_ID = "store_item_click";
    static constexpr auto AD_START_ID = "ad_start";
    static constexpr auto AD_COMPLETE_ID = "ad_complete";
    static constexpr auto AD_SKIP_ID = "ad_skip";

    Analytics();
    ~Analytics();

    /// Adds the back-ends to those already there, and initialises them all.
    static void Init(BackEnds services);

    /// The game's three: the engine's analytics, the social network and attribution.
    static BackEnds MakeBackEnds();

    static void Research(Text id);
    static void Upgrade(Text id, int level);
    static void EngineerSent(int stationId);
    static void Ascension(int value);
    static void StationBought(int id, bool isPaid);
    static void TutorialStart(Text tutorialId);
    static void TutorialComplete(Text tutorialId);
    static void TutorialSkip(Text tutorialId);
    static void TutorialStep(int step, Text tutorialId);
    static void FirstInteraction(Text actionId);
    static void StoreOpened(StoreId store, Text window = {});
    static void StoreItemClick(StoreId store, Text itemId, double amount, Text currency);
    static void Transaction(Text productId, Text sku, double amount, Text currency, Text transactionID, Text valRe);
    static void AdStart(bool rewarded, AdvertisingNetwork network, Text placementId);
    static void AdComplete(bool rewarded, AdvertisingNetwork network, Text placementId);
    static void AdSkip(bool rewarded, AdvertisingNetwork network, Text placementId);
    static void LevelUp(int level);

    /// An event with up to three names and values. It is also logged; half a pair is logged but not sent.
    static void Custom(Text id, OptionalText p1 = {}, OptionalText v1 = {}, OptionalText p2 = {}, OptionalText v2 = {},
                       OptionalText p3 = {}, OptionalText v3 = {});

private:
    template <class Operation, class... Args>
    static void FanOut(Operation operation, const Args&... args);

    BackEnds services_;
    std::vector<std::function<void(IAnalyticsImplementation&)>> waiting_;
};

/// A back-end decides for each kind of event whether and how it reaches its service. By default it does not.
class IAnalyticsImplementation {
public:
    using Text = Analytics::Text;
    using StoreId = Analytics::StoreId;

    virtual ~IAnalyticsImplementation() = default;

    virtual void Init() {}
    virtual void Research(Text /*id*/) {}
    virtual void Upgrade(Text /*id*/, int /*level*/) {}
    virtual void EngineerSent(int /*stationId*/) {}
    virtual void Ascension(int /*value*/) {}
    virtual void StationBought(int /*id*/, bool /*isPaid*/) {}
    virtual void TutorialStart(Text /*tutorialId*/) {}
    virtual void TutorialComplete(Text /*tutorialId*/) {}
    virtual void TutorialSkip(Text /*tutorialId*/) {}
    virtual void TutorialStep(int /*step*/, Text /*tutorialId*/) {}
    virtual void FirstInteraction(Text /*actionId*/) {}
    virtual void StoreOpened(StoreId, Text /*window*/) {}
    virtual void StoreItemClick(StoreId, Text /*itemId*/, double /*amount*/, Text /*currency*/) {}
    virtual void Transaction(Text /*productId*/, Text /*sku*/, double /*amount*/, Text /*currency*/, Text /*id*/) {}
    virtual void AdStart(bool /*rewarded*/, AdvertisingNetwork, Text /*placementId*/) {}
    virtual void AdComplete(bool /*rewarded*/, AdvertisingNetwork, Text /*placementId*/) {}
    virtual void AdSkip(bool /*rewarded*/, AdvertisingNetwork, Text /*placementId*/) {}
    virtual void LevelUp(int /*level*/) {}
    virtual void Custom(Text /*id*/, const AnalyticsTexts& /*pairs*/) {}
};

std::string ToString(Analytics::StoreId store);
std::string ToString(AdvertisingNetwork network);

} // namespace corvanta
