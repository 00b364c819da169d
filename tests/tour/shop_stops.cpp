// The bank, the boosts, the subsidies and the station purchase.

#include "tour/tour.h"
#include "ui/shops/buy_station_state.h"

namespace corvanta {
namespace {

TOUR_STOP(bank) {
    guide.Play();
    guide.Tap("RightPanel/shop");
}

TOUR_STOP(bankAfterPremium) {
    PlayerSave save = TourGuide::Veteran();
    // A half-bought bank: the first premium level and one skin. The next stop takes level 3 and
    // both skins, so the two show different offers as bought.
    save.economic.premiumLevel = 1;
    save.inventory.skins = {SkinType::Skin2};
    guide.Play(save);
    guide.Tap("RightPanel/shop");
}

TOUR_STOP(bankAllBought) {
    PlayerSave save = TourGuide::Veteran();
    save.economic.premiumLevel = 3;
    save.inventory.skins = {SkinType::Skin2, SkinType::Skin3};
    save.economic.currentSkin = SkinType::Skin3;
    guide.Play(save);
    guide.Tap("RightPanel/shop");
}

TOUR_STOP(buildingsBoost) {
    guide.Play(TourGuide::Busy());
    guide.Tap("RightPanel/boost");
}

TOUR_STOP(buildingsBoostRunning) {
    guide.Play(TourGuide::Busy());
    guide.Tap("RightPanel/boost");
    guide.Watch("Boost/watch");
    guide.settleSeconds = 4; // Past the celebration.
}

TOUR_STOP(buildingsBoostBought) {
    guide.UseStandInAds();
    guide.Play(TourGuide::Busy());
    guide.ShowStandIns();
    guide.Tap("RightPanel/boost");
    guide.Tap("Boost/buy");
    guide.Tap("StoreSheet/buy");
    guide.settleSeconds = 4;
}

TOUR_STOP(officesUpgrade) {
    guide.Play(TourGuide::Busy());
    guide.Tap("RightPanel/upgrades");
}

TOUR_STOP(officesUpgradeWaiting) {
    guide.Play(TourGuide::Busy());
    guide.Tap("RightPanel/upgrades");
    guide.Watch("OfficesUpgrade/watch");
    guide.Wait(30, 0.5);
}

// The kind is the first half of the button's name: "money" taps "moneyOffer". The wait of 61
// seconds comes before the tap because the offer is not there from the start.
void Subsidy(TourGuide& guide, const std::string& kind) {
    guide.Play(TourGuide::Busy({}));
    guide.Wait(61, 1);
    guide.Tap(kind + "Offer");
    guide.settleSeconds = 2.5;
}

TOUR_STOP(moneySubsidy) { Subsidy(guide, "money"); }
TOUR_STOP(scienceSubsidy) { Subsidy(guide, "science"); }

TOUR_STOP(stationForMoney) {
    guide.Play(TourGuide::Veteran({12, 6}));
    guide.Open(TourGuide::CellOfStation(2));
}

TOUR_STOP(stationOnSale) {
    guide.Play(TourGuide::Veteran({1, 6}));
    // The state gets its station before it is opened, as the screen is opened directly here and
    // not by a tap on the map.
    States::State<BuyStationState>()->stationId = 3;
    States::Open<BuyStationState>();
}

} // namespace
} // namespace corvanta
