// Every service of the platform, as a Linux desktop provides it. Make it before the app and destroy it after.
#pragma once

#include "base/random.h"
#include "desktop/stand_ins/local_ads.h"
#include "desktop/stand_ins/local_analytics.h"
#include "desktop/stand_ins/local_notifications.h"
#include "desktop/stand_ins/local_store.h"
#include "desktop/system/curl_web.h"
#include "desktop/system/data_folder.h"
#include "desktop/system/file_preferences.h"
#include "desktop/system/launcher.h"
#include "desktop/system/log_file.h"
#include "desktop/system/system_clock.h"
#include "platform/deployment.h"
#include "platform/device.h"

namespace corvanta {

class DesktopPlatform {
public:
    /// Throws FileError, worded for the player, when the folder cannot be made or another copy of the game has it.
    explicit DesktopPlatform(const std::filesystem::path& dataFolder = DataFolder::DefaultPath());

    /// Delivers the services' answers. Call it before every frame, and every so often while minimised.
    void Poll();

    void SetMinimised(bool isMinimised) { isMinimised_ = isMinimised; }

    SystemClock& clock() { return clock_; }

    // For whoever draws their sheet and their placeholder.
    LocalStore& store() { return store_; }
    LocalAds& ads() { return ads_; }

private:
    void ShowNotification(const std::string& channelName, const Notification& notification);

    SystemClock clock_;
    Random random_;
    DataFolder files_;
    LogFile log_;
    FilePreferences preferences_;
    Device device_;
    Deployment deployment_;
    CurlWeb web_;
    Launcher launcher_;
    DesktopLinks links_;
    LocalStore store_;
    LocalAds ads_;
    LocalEngineAnalytics engineAnalytics_;
    LocalSocialSdk social_;
    LocalAttributionSdk attribution_;
    LocalNotifications notifications_;
    bool isMinimised_ = false;
};

} // namespace corvanta
