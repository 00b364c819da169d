// Stands in for a phone's notification service. The schedule is kept in notifications.json. One that falls due while
// the game is minimised is shown; one that falls due while the player is looking is dropped.
#pragma once

#include "desktop/system/json_file.h"
#include "platform/clock.h"
#include "platform/notification_center.h"

#include <map>
#include <vector>

namespace corvanta {

class LocalNotifications final : public NotificationCenter {
public:
    /// Puts a notification on the desktop under its channel's name.
    using Show = std::function<void(const std::string& channelName, const Notification&)>;

    LocalNotifications(Files& files, const Clock& clock, Show show);
    ~LocalNotifications() override { SaveIfChanged(); }

    void Poll(bool isMinimised);

    void RegisterChannel(const NotificationChannel& channel) override { channelNames_[channel.id] = channel.name; }
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

private:
    void SaveIfChanged();

    JsonFile file_;
    const Clock& clock_;
    Show show_;
    std::map<std::string, std::string> channelNames_;
    std::vector<Notification> schedule_;
    bool changed_ = false;
};

} // namespace corvanta
