// Local notifications: the device shows them at their time while the player is away. Failures are not reported.
#pragma once

#include "base/date_time.h"
#include "base/service.h"

#include <string>

namespace corvanta {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    int lockScreenVisibility = 0;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime; ///< On the local clock.
    std::string largeIcon;
};

class NotificationCenter : public Service<NotificationCenter> {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

} // namespace corvanta
