// The price test for stations. On its first launch an installation joins one of two groups at even odds and stays in
// it for good; the low-price group is offered the "_alt" twins of the station products. The first launch lasts until
// the map has been reached.
#pragma once

#include "base/service.h"

#include <string>

namespace corvanta {

class SplitTest : public Service<SplitTest> {
public:
    static constexpr auto STATION_PRICES_A_control = "A_control";
    static constexpr auto STATION_PRICES_B_low = "B_low";
    static constexpr auto PP_STATION_PRICES = "PP_STATION_PRICES";

    static const std::string& stationsPricesGroup() { return Instance().stationsPricesGroup_; }
    static bool isLowPrices() { return stationsPricesGroup() == STATION_PRICES_B_low; }
    static bool isFirstLaunch();

    /// Settles the group for this run.
    static void preInit();

    /// Reports the draw and ends the first launch.
    static void postInit();

private:
    void initFirstTime();

    std::string stationsPricesGroup_ = STATION_PRICES_A_control;
};

} // namespace corvanta
