#include "desktop/stand_ins/local_notifications.h"

#include "base/json.h"

#include <algorithm>

namespace corvanta {
namespace {

struct StoredNotification : Notification {
    void Fields(JsonFields& fields) {
        std::int64_t ticks = fireTime.ticks();
        fields("channelId", channelId)("title", title)("text", text)("fireTime", ticks)("largeIcon", largeIcon);
        fireTime = DateTime(ticks);
    }
};

} // namespace

LocalNotifications::LocalNotifications(Files& files, const Clock& clock, Show show)
    : file_(files, "notifications.json"), clock_(clock), show_(std::move(show)) {
    file_.Load([this](const JsonReader& document) {
        const auto stored = document.As<std::vector<StoredNotification>>();
        schedule_.assign(stored.begin(), stored.end());
    });
}

void LocalNotifications::Schedule(const Notification& notification) {
    schedule_.push_back(notification);
    changed_ = true;
}

void LocalNotifications::CancelAll() {
    schedule_.clear();
    changed_ = true;
}

void LocalNotifications::Poll(bool isMinimised) {
    const auto isDue = [now = clock_.localNow()](const Notification& each) { return each.fireTime <= now; };

    // A machine that slept for days finds several due at once, and the latest says it all.
    const Notification* latest = nullptr;
    for (const Notification& each : schedule_)
        if (isDue(each) && (!latest || latest->fireTime < each.fireTime))
            latest = &each;
    if (latest && isMinimised)
        show_(channelNames_[latest->channelId], *latest);

    changed_ |= std::erase_if(schedule_, isDue) > 0;
    SaveIfChanged();
}

void LocalNotifications::SaveIfChanged() {
    if (!std::exchange(changed_, false))
        return;
    std::vector<StoredNotification> stored;
    for (const Notification& each : schedule_)
        stored.push_back({each});
    // The game cancels every reminder before it schedules new ones, so a file that reads only now holds none it wants.
    file_.Save([&] { return ToJson(stored); }, [](const JsonReader&) {});
}

} // namespace corvanta
