/*
 * Turns a station id into a store product, a price in money and a discount, and keeps the money
 * button in step with the player's balance. Entering looks up the station, subscribes to money
 * changes, picks the offer and fills the window. The first affordability check must follow the
 * window's Init, because it compares against the cost stored there. Later money changes repeat
 * only that check.
 */
#include "ui/shops/buy_station_state.h"

#include "base/log.h"
#include "data/design/static_database.h"
#include "data/iap_goods.h"
#include "data/settings.h"
#include "services/analytics/split_test.h"
#include "services/localization/localization.h"
#include "services/store/iaps.h"
#include "simulation/map_logic.h"

namespace corvanta {
namespace {

constexpr int STORE_ONLY_STATION = 1;

struct StoreOffer {
    std::optional<Product> product;
    float discount = 0;
};

/// The highest tier that the store sells, up to the one that the player's wealth calls for.
StoreOffer FindOffer(int stationId, EngNotation cost, EngNotation maxMoney) {
    if (stationId == STORE_ONLY_STATION)
        return {Iaps::GetProduct(IAPGoods::station_0)};

    // With cost.o at 20 and maxMoney.o at 6, the difference of 14 gives tier 2, while 20 alone
    // gives a full price tier of 3.
    const int wantedTier = BuyStationState::GetDif(cost.o - maxMoney.o);
    const int fullPriceTier = BuyStationState::GetDif(cost.o);
    // The + 1 keeps the divisor above zero at tier 0 and the discount below 1. With a full price
    // tier of 3, tiers 3, 2, 1 and 0 give 0, 0.25, 0.5 and 0.75.
    const auto discountAt = [=](int tier) { return float(fullPriceTier - tier) / float(fullPriceTier + 1); };
    Log::Info("Trying to find station in products. StationId: {}, Dif: {}", stationId, wantedTier);
    // A tier that the store lacks falls through to the next lower one, with its larger discount.
    // Product names count stations one lower than the id, so station 3 at tier 2 asks for
    // station_2_2.
    for (int tier = wantedTier; tier >= 0; --tier)
        if (std::optional<Product> product = Iaps::GetProduct(fmt::format("station_{}_{}", stationId - 1, tier)))
            return {std::move(product), discountAt(tier)};
    return {Iaps::GetProduct(IAPGoods::station_1_0), discountAt(0)};
}

} // namespace

void BuyStationWindow::Init(bool isSoftStation, const std::optional<Product>& product, EngNotation dataCost,
                            float discount) {
    cost_ = dataCost;
    buyStationSoftButton_.Text(dataCost.ToString());
    if (product)
        hardButton_.Init(product->id);
    title().SetText(product ? product->metadata.localizedTitle : Localization::Localize("BuyStation.Title"));
    descriptionText_.SetText(product ? product->metadata.localizedDescription
                                     : Localization::Localize("BuyStation.Description"));
    // The cast drops the fraction, so a discount of 2/3 reads 66, and 0 hides the badge.
    discountBadge_.SetDiscount(static_cast<int>(discount * 100));
    ShowSoftOffer(isSoftStation);

    buyAllButton_.Init(SplitTest::isLowPrices() ? IAPGoods::stations_all_alt : IAPGoods::stations_all);
    buyAllCard_.details().SetText(Localization::LocalizeAndReplace("BuyStation.BuyAll", "{}",
                                                                   std::to_string(Settings::ALL_STATIONS_BONUS_TOOLS)));
}

void BuyStationState::OnEntered() {
    MapDerivedState::OnEntered();
    const StationData* const station = States::Instance().db()->stations.FindStation(stationId);
    if (station == nullptr) {
        Log::Error("Station {} has no price", stationId);
        return Close();
    }
    listener_ = Logic().CreateEconomicListener();
    listener_.AddAnyMoneyListener(this);

    auto [product, discount] = FindOffer(stationId, station->cost, Logic().GetPlayerMaxMoney());
    // The opening is reported under the id from before the low-price variant replaces it. If that
    // variant is not found, product becomes empty, and Init falls back to the general title and
    // description.
    if (product) {
        Analytics::StoreOpened(Analytics::StoreId::Station, product->id);
        if (SplitTest::isLowPrices())
            product = Iaps::GetProduct(product->id + "_alt");
    }
    window().Init(stationId != STORE_ONLY_STATION, product, station->cost, discount);
    window().CheckState(Logic().GetPlayerMoney());
    tutorial_.Init(*this);
}

void BuyStationState::Exit() {
    tutorial_.Deinit();
    listener_.Reset();
    MapDerivedState::Exit();
}

void BuyStationState::OnSoftBuyClick() {
    Logic().PlayerBuyStation(stationId);
    Close();
}

void BuyStationState::OnAnyMoney(EconomicEntity, EngNotation, EngNotation) {
    // The amounts passed in are ignored; the balance is read afresh.
    window().CheckState(Logic().GetPlayerMoney());
}

} // namespace corvanta
