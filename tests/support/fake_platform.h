// A whole device for a test. Make it before the app and it outlives a restart, as a real one would: files,
// preferences, unconfirmed purchases and scheduled notifications stay.
#pragma once

#include "base/random.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/notification_center.h"
#include "support/fake_ad_mediation.h"
#include "support/fake_analytics.h"
#include "support/fake_clock.h"
#include "support/fake_files.h"
#include "support/fake_preferences.h"
#include "support/fake_store.h"
#include "support/fake_web.h"

namespace corvanta {

class FakeLinks final : public Links {
public:
    std::vector<std::string> opened;
    bool canOpen = true; ///< Whether the device has a program for every link.

private:
    bool Launch(const std::string& url) override {
        if (canOpen)
            opened.push_back(url);
        return canOpen;
    }
};

class FakeNotificationCenter final : public NotificationCenter {
public:
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const Notification& notification) override { scheduled.push_back(notification); }
    void CancelAll() override { scheduled.clear(); }
};

struct FakePlatform {
    FakeClock clock;
    Random random{1};
    FakeFiles files;
    FakePreferences preferences;
    Device device{{"0123456789abcdef", "Test model", "Test device", "Test OS"}};
    Deployment deployment{{.appIdentifier = "test.corvanta",
                           .server = "https://server.test",
                           .remoteConfigUrl = "https://config.test/config.json?t={0}",
                           .supportEmail = "support@corvanta.test",
                           .chatUrl = "https://chat.test",
                           .musicCreditsUrl = "https://music.test",
                           .privacyPolicyUrl = "https://privacy.test",
                           .termsOfUseUrl = "https://terms.test",
                           .adsSdkKey = "sdk-key",
                           .rewardedUnitId = "rewarded-unit",
                           .interstitialUnitId = "interstitial-unit"}};
    FakeWeb web;
    FakeLinks links;
    FakeStore store;
    FakeAdMediation ads;
    FakeEngineAnalytics engineAnalytics;
    FakeSocialSdk social;
    FakeAttributionSdk attribution;
    FakeNotificationCenter notifications;

    /// Delivers the services' answers. Call it once a frame.
    void Poll() {
        web.Poll();
        store.Poll();
        ads.Poll();
        social.Poll();
    }

    /// Forgets what dies with the app. Call it between one app and the next.
    void EndRun() {
        store.EndRun();
        ads.EndRun();
        social.EndRun();
    }
};

} // namespace corvanta
