/*
 * Draws the price group on the first launch and reads it back on later ones. preInit() must run
 * before postInit(), which reports the group and then clears the first-launch flag.
 */
#include "services/analytics/split_test.h"

#include "base/log.h"
#include "base/random.h"
#include "platform/preferences.h"
#include "services/analytics/analytics.h"

namespace corvanta {
namespace {

constexpr auto FIRST_LAUNCH = "FIRST_LAUNCH";

} // namespace

// A missing key reads as 1, so a fresh installation counts as a first launch.
bool SplitTest::isFirstLaunch() { return Preferences::Instance().GetInt(FIRST_LAUNCH, 1) == 1; }

void SplitTest::preInit() {
    Log::Info("preInit");
    if (isFirstLaunch())
        Instance().initFirstTime();
    else
        Instance().stationsPricesGroup_ = Preferences::Instance().GetString(PP_STATION_PRICES, stationsPricesGroup());
    Log::Info("SplitTest:");
    Log::Info("stationsPricesGroup: {}", stationsPricesGroup());
}

void SplitTest::initFirstTime() {
    Log::Info("initializing SplitTests first launch");
    // Values from 0.5 up keep the member's default, the control group.
    if (Random::Value() < 0.5f)
        stationsPricesGroup_ = STATION_PRICES_B_low;
    Preferences::Instance().SetString(PP_STATION_PRICES, stationsPricesGroup_);
}

void SplitTest::postInit() {
    if (!isFirstLaunch())
        return;
    Log::Info("postInit");
    Analytics::Custom("SplitTest", "TestName", "Prices", "Group", stationsPricesGroup(), "UserSource", "install");
    Preferences::Instance().SetInt(FIRST_LAUNCH, 0);
}

} // namespace corvanta
