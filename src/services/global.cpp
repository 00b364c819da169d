/*
 * Does the app-wide jobs, driven by engine events, web replies and calls from the game. A remote
 * configuration goes from the request through OnRemoteConfig() to ApplyConfig(), which stores it,
 * may raise UpdateRequired and sets the ad period that showAds() and PostponeAds() measure with.
 * Delayed calls and the high frame rate run as routines that this object owns. The quitting event
 * sets a flag, and from then on Instance() throws.
 */
#include "services/global.h"

#include "base/build_info.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "data/settings.h"
#include "data/utils.h"
#include "engine/engine.h"
#include "platform/analytics_services.h"
#include "platform/clock.h"
#include "platform/deployment.h"
#include "platform/files.h"
#include "platform/web.h"
#include "services/ads/ads.h"
#include "simulation/game_keeper.h"
#include "simulation/map_logic.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace corvanta {
namespace {

constexpr auto DATABASE_FILE = "database.json";
constexpr double HIGH_FPS_SECONDS = 0.5;

struct RemoteConfig {
    PlatformConfig ios;
    PlatformConfig google;

    void Fields(JsonFields& fields) { fields("ios", ios)("google", google); }
};

DateTime Now() { return Clock::Instance().localNow(); }

// Turns the exception of parseVersion() into an answer, so that a configuration is held to the
// same rule that ApplyConfig() later parses by.
bool IsVersion(std::string_view text) {
    try {
        Global::parseVersion(text);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

Routine CallLater(double delay, std::function<void()> action) {
    co_await Seconds(delay);
    if (action)
        action();
}

} // namespace

// The whole document is checked as it is read, so that nothing of one that is refused is ever applied.
void PlatformConfig::Fields(JsonFields& fields) {
    fields("interstitial", interstitial)("min_version", min_version);
    fields.Require(interstitial >= 0, "interstitial", "the gap between ads is below 0 seconds");
    fields.Require(IsVersion(min_version), "min_version", "it is not three numbers between points");
}

Global::Global() : firstStartDateTime_(Utils::PrefsGetDateTimeFn(Settings::PLAYER_PREFS_FIRST_START_DATETIME, Now)) {
    // The first period counts from here, so no interstitial can appear right after the start.
    PostponeAds();
    StartSocialSdk();
    Engine::Instance().pauseChanged.Subscribe(*this, [this](bool paused) { OnApplicationPause(paused); });
    Engine::Instance().quitting.Subscribe(*this, [this] { OnApplicationQuit(); });
}

Global::~Global() { Log::Info("Global destroyed"); }

Global& Global::Instance() {
    Global& global = Service::Instance();
    if (!global.applicationIsQuitting_)
        return global;
    Log::Warning("[Singleton] Instance Global already destroyed on application quit. Won't create again - throwing.");
    throw std::logic_error("The app object is asked for while the app quits");
}

void Global::OnApplicationPause(bool paused) {
    // Only a return to the app activates the SDK again; the event below goes out for both
    // directions.
    if (!paused)
        StartSocialSdk();
    ApplicationPaused(paused);
}

void Global::OnApplicationQuit() {
    Log::Info("Application quit");
    applicationIsQuitting_ = true;
}

void Global::StartSocialSdk() {
    SocialSdk& sdk = SocialSdk::Instance();
    if (sdk.isInitialized())
        sdk.ActivateApp();
    else
        sdk.Initialize(*this, [&sdk] { sdk.ActivateApp(); });
}

void Global::loadRemoteConfig() {
    Log::Info("asyncLoadRemoteConfig");
    const std::string& address = Deployment::Instance().settings().remoteConfigUrl;
    // The tick count makes each request's address different, so a reply cached for an earlier one
    // does not match it.
    Web::Instance().Get(*this, ReplaceAll(address, "{0}", std::to_string(Now().ticks())),
                        [this](const WebResponse& response) { OnRemoteConfig(response); });
}

void Global::OnRemoteConfig(const WebResponse& response) {
    // Being offline is logged as plain information, since a logged error would set off an
    // automatic report once LogReporter is hooked to the log.
    if (response.outcome == WebResponse::Outcome::NetworkError)
        return Log::Info("asyncLoadRemoteConfig - network error");
    if (response.outcome == WebResponse::Outcome::HttpError)
        return Log::Error("asyncLoadRemoteConfig - http error {}", response.error);

    Log::Info("remote config: {}", response.text);
    try {
        // Both platforms' sections are read and checked, but only this one is applied. A fault in
        // either refuses the whole document.
        ApplyConfig(FromJson<RemoteConfig>(response.text, "remote config").google);
    } catch (const std::exception& error) {
        Log::Error("can't parse config {}", error.what());
    }
}

void Global::ApplyConfig(PlatformConfig config) {
    // Compared before anything is stored: if a version does not parse, the exception leaves the
    // old configuration in place and OnRemoteConfig() logs it. The parts compare as numbers, so
    // 1.10.0 is newer than 1.9.5.
    const bool isOutdated = parseVersion(config.min_version) > parseVersion(BuildInfo::version());
    SetPlatformConfig(std::move(config));
    if (isOutdated)
        UpdateRequired();
    Settings::Instance().INTERSTITIAL_ADS_PERIOD_SECONDS = static_cast<float>(platformConfig_.interstitial);
    // Must follow the new period, because it starts the wait afresh from now with the value just
    // set.
    PostponeAds();
}

Global::Version Global::parseVersion(std::string_view ver) {
    const auto refuse = [&] { return std::invalid_argument(fmt::format("\"{}\" is not a version number", ver)); };
    Version version{};
    std::string_view rest = ver;
    for (std::size_t index = 0; index < version.size(); ++index) {
        const std::size_t point = rest.find('.');
        if ((index + 1 < version.size()) == (point == std::string_view::npos))
            throw refuse();
        const std::string_view part = rest.substr(0, point);
        // Steps over the part and its point. The last part has no point, and the minimum keeps the
        // step within the text.
        rest.remove_prefix(std::min(rest.size(), part.size() + 1));
        // from_chars would take a sign, and the digits alone are a whole number.
        const bool isDigits = !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), version[index]);
        // A part of digits alone can still be too large for an int, as 3000000000 is; from_chars
        // reports that in `error`.
        if (!isDigits || error != std::errc() || end != part.data() + part.size())
            throw refuse();
    }
    return version;
}

void Global::showAds() {
    // Without a running game there is no premium level to ask, and the ad may still be shown.
    const MapLogic* logic = GameKeeper::Instance().Logic();
    if (logic && logic->PremiumLevel() > 0)
        return;

    const TimeSpan quietAfterRewarded = FromSeconds(Settings::Instance().INTERSTITIAL_ADS_PERIOD_SECONDS *
                                                    Settings::INTERSTITIAL_ADS_AFTER_REWARDED_SECONDS_MULTIPLIER);
    // Three things hold an ad back: the period since the last postponement, the separate quiet
    // time after a rewarded ad, and an ad that has not loaded.
    if (nextAdsShowTime_ > Now() || Ads::lastRewardedShow() + quietAfterRewarded > Now() || !Ads::IsInterstitialReady())
        return;
    // The next period starts before the ad opens, so a second call meanwhile is turned away.
    PostponeAds();
    Ads::ShowInterstitial(Ads::DEFAULT_INTERSTITIAL_AD);
}

void Global::PostponeAds() {
    nextAdsShowTime_ = Now() + FromSeconds(Settings::Instance().INTERSTITIAL_ADS_PERIOD_SECONDS);
}

void Global::activateHighFps() {
    // Set on every call, even while the routine runs: its loop reads this time anew each frame, so
    // one routine serves all calls.
    highFpsActivationTime_ = Time::unscaledTime();
    if (!highFps_)
        highFps_ = Routines::Start(*this, GovernFrameRate());
}

Routine Global::GovernFrameRate() {
    Screen& screen = Screen::Instance();
    screen.targetFrameRate = screen.refreshRate;
    // Calls at 10.0 and 10.4 seconds keep the high rate until 10.9, not 10.5.
    while (Time::unscaledTime() - highFpsActivationTime_ <= HIGH_FPS_SECONDS)
        co_await NextFrame();
    screen.targetFrameRate = -1;
}

// The handle can cancel the call through stopInvoke(). An empty action is accepted and does
// nothing when its time comes.
RoutineHandle Global::invokeWithDelay(double delay, std::function<void()> action) {
    return Routines::Start(*this, CallLater(delay, std::move(action)));
}

Task<std::string> Global::DownloadDatabase() {
    const std::filesystem::path path = BuildInfo::assetFolder() / DATABASE_FILE;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw JsonError(path.string(), path.string() + ": cannot be read");
    std::string text(std::istreambuf_iterator<char>(file), {});
    // Listeners get the text before the caller that awaits the task does.
    OnDataLoaded(text);
    co_return text;
}

void Global::UploadDatabase(std::string_view save) {
    Files& files = Files::Instance();
    files.WriteSafely(DATABASE_FILE, save);
    Log::Info("Design database written to {}", files.PathOf(DATABASE_FILE));
}

} // namespace corvanta
