/*
 * Wires the desktop services together and drives them from one Poll. Services are handed
 * references to earlier members, such as the clock, the data folder and the launcher, so the
 * declaration order in the class decides what is ready when.
 */
#include "desktop/desktop_platform.h"

#include "base/build_info.h"
#include "desktop/system/settings_file.h"
#include "desktop/system/this_device.h"
#include "services/localization/localization.h"

namespace corvanta {

// Members initialise in declared order, whatever this list says: preferences_ must precede
// device_, which is described from it, and device_ must precede attribution_, which takes its id.
DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder)
    : random_(clock_.utcNow().ticks()), files_(dataFolder), log_(files_, clock_), preferences_(files_),
      device_(DescribeThisDevice(preferences_)), deployment_(LoadDeploymentSettings(BuildInfo::assetFolder(), files_)),
      links_(launcher_), store_(BuildInfo::assetFolder() / "store.json", files_, Localization::Localize),
      engineAnalytics_(files_, clock_), social_(files_, clock_), attribution_(files_, clock_, device_.info().uniqueId),
      notifications_(files_, clock_, std::bind_front(&DesktopPlatform::ShowNotification, this)) {}

void DesktopPlatform::Poll() {
    web_.Poll();
    store_.Poll();
    ads_.Poll();
    social_.Poll();
    notifications_.Poll(isMinimised_);
    launcher_.Poll();
    // Last, so that it follows whatever the answers delivered above have changed.
    preferences_.Poll();
}

void DesktopPlatform::ShowNotification(const std::string& channelName, const Notification& notification) {
    // The bare "--" ends the options, so a title that starts with a dash is still taken as text.
    launcher_.Start({"notify-send", "--app-name=" + channelName, "--", notification.title, notification.text});
}

} // namespace corvanta
