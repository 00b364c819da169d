// Owns every service of this floor. Make it after the platform and the Engine, and destroy it before them. They are
// all there at once, but idle: the loading screen initialises them in its own order.
#pragma once

#include "data/settings.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_tracker.h"
#include "services/analytics/split_test.h"
#include "services/assets/async_utils.h"
#include "services/diagnostics/log_reporter.h"
#include "services/global.h"
#include "services/localization/localization.h"
#include "services/sound_manager.h"
#include "services/store/iaps.h"
#include "services/store/purchases_manager.h"

namespace corvanta {

class AppServices {
    Settings settings_;
    Dev::LogTracer logTracer_;
    Global global_;
    LogReporter logReporter_;
    Localization localization_;
    SoundManager soundManager_;
    AsyncUtils asyncUtils_;
    Analytics analytics_;
    SplitTest splitTest_;
    Ads ads_;
    AnalyticsTracker analyticsTracker_;
    PurchasesManager purchasesManager_;
    Iaps iaps_;
};

} // namespace corvanta
