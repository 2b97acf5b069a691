/*
 * One process-wide object holds the registered channels, the scheduled notifications, the last
 * opened one and the id counter, and each method here reads or changes it. A send is accepted only
 * when its channel is already registered, so registration has to come first. Cancelling empties
 * the schedule but leaves channels and counter alone, so ids are not reused until a host reset.
 */
#include "platform/vendors/notifications/LocalNotifications.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace vendors::notifications {
namespace {

struct Facility {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotifications::Scheduled> scheduled;
    std::optional<Notification> lastOpened;
    int lastId = 0;
};

Facility& TheFacility() {
    static Facility s_facility;
    return s_facility;
}

}  // namespace

void LocalNotifications::RegisterNotificationChannel(NotificationChannel channel) {
    auto& channels = TheFacility().channels;
    // Overwriting the match in place keeps ids unique in the list and leaves a re-registered
    // channel at its old position.
    const auto registered =
        std::ranges::find(channels, channel.id, [](const NotificationChannel& known) { return known.id; });
    if (registered == channels.end())
        channels.push_back(std::move(channel));
    else
        *registered = std::move(channel);
}

int LocalNotifications::SendNotification(Notification notification, std::string_view channelId) {
    Facility& facility = TheFacility();
    if (std::ranges::none_of(facility.channels,
                             [channelId](const NotificationChannel& channel) { return channel.id == channelId; })) {
        engine::Debug::LogError(
            fmt::format("LocalNotifications: no channel '{}' is registered; the notification is dropped.", channelId));
        return -1;
    }
    // Counted only after the channel check, so a refused send uses up no id: from 0, a send on an
    // unknown channel returns -1 and the next accepted one returns 1.
    const int id = ++facility.lastId;
    facility.scheduled.push_back({id, std::string(channelId), std::move(notification)});
    return id;
}

void LocalNotifications::CancelAllNotifications() { TheFacility().scheduled.clear(); }

std::optional<Notification> LocalNotifications::GetLastOpenedNotification() { return TheFacility().lastOpened; }

const std::vector<NotificationChannel>& LocalNotifications::Channels() noexcept { return TheFacility().channels; }

const std::vector<LocalNotifications::Scheduled>& LocalNotifications::ScheduledNotifications() noexcept {
    return TheFacility().scheduled;
}

void LocalNotifications::SetLastOpenedNotification(std::optional<Notification> notification) {
    TheFacility().lastOpened = std::move(notification);
}

// Assigns into the same object, so references returned by Channels and ScheduledNotifications stay
// valid and then see empty lists.
void LocalNotifications::HostReset() { TheFacility() = {}; }

}  // namespace vendors::notifications
