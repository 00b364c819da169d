// The app-wide object. It holds the designers' registry, the current language and the remote configuration, and does
// the small jobs that belong to no screen: pacing interstitials, delayed calls, the frame rate and the pause event.
#pragma once

#include "base/date_time.h"
#include "base/event.h"
#include "base/service.h"
#include "engine/time/job.h"
#include "engine/time/task.h"
#include "services/asset_registry.h"

#include <array>

namespace corvanta {

struct WebResponse;

struct PlatformConfig {
    int interstitial = 240; ///< Seconds between interstitial ads.
    std::string min_version = "0.0.0";

    void Fields(JsonFields& fields);
};

class Global : public Service<Global>, public AssetRegistry, public Owner {
public:
    Event<bool> ApplicationPaused;
    Event<const std::string&> OnDataLoaded;

    /// Asks for the update dialog: the remote configuration wants a newer version than this.
    Event<> UpdateRequired;

    Language language = Language::ru;

    Global();
    ~Global();

    /// The app object. Once the app is quitting it is handed out no more: asking for it then logs a warning and
    /// throws, so that nothing relies on an object that is about to go.
    static Global& Instance();
    static Global* TryInstance() = delete;

    const PlatformConfig& platformConfig() const { return platformConfig_; }
    void SetPlatformConfig(PlatformConfig config) { platformConfig_ = std::move(config); }

    /// When the game first ran on this device, on the local clock.
    DateTime firstStartDateTime() const { return firstStartDateTime_; }
    void SetFirstStartDateTime(DateTime time) { firstStartDateTime_ = time; }

    /// Nothing waits for the answer, and a failure is only logged.
    void loadRemoteConfig();

    /// The three parts of a version, compared in turn.
    using Version = std::array<int, 3>;

    /// "1.2.3" is {1, 2, 3}. Throws std::invalid_argument for anything but three whole numbers between points.
    static Version parseVersion(std::string_view ver);

    /// Shows an interstitial, unless the player has premium or has seen an ad too recently.
    void showAds();

    /// Runs at the display's rate until half a second after the last call.
    void activateHighFps();

    /// The delay is in game time.
    RoutineHandle invokeWithDelay(double delay, std::function<void()> action);
    void stopInvoke(const RoutineHandle& handle) { handle.Stop(); }

    /// The text of the design database that ships with the game.
    Task<std::string> DownloadDatabase();

    /// Writes a design database to database.json in the data folder, for a designer to ship. Throws FileError.
    static void UploadDatabase(std::string_view save);

private:
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void StartSocialSdk();
    void OnRemoteConfig(const WebResponse& response);
    void ApplyConfig(PlatformConfig config);
    void PostponeAds();
    Routine GovernFrameRate();

    PlatformConfig platformConfig_;
    DateTime nextAdsShowTime_;
    DateTime firstStartDateTime_;
    double highFpsActivationTime_ = 0;
    RoutineHandle highFps_;
    bool applicationIsQuitting_ = false;
};

} // namespace corvanta
