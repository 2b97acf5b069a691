#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/services/PushNotifications/PushNotificationsAnalytics.h"

namespace ZRPushNotifications {

// A platform's local-notification provider: schedules the notifications that bring the player back
// while the application is in the background, and asks once for the permission to show them.
// Main thread only.
class LocalPushNotificationsBase {
public:
    struct SavedNotificationData {
        ZRCore::Utils::DateTime Time;  // when it fires
        std::string Title;
        std::string MessageId;
        std::string UniqueId;

        friend bool operator==(const SavedNotificationData&, const SavedNotificationData&) = default;
    };
    // Keyed by the scheduled notification's id, "_" and its message id; in scheduling order.
    using NotificationsMap = std::vector<std::pair<std::string, SavedNotificationData>>;

    static constexpr std::string_view EVENTS_QUEUE_ID = "LocalPushNotificationsBase.RegisterForPermission";
    static constexpr std::string_view POPUP_TYPE = "PopUpPushNotifications";

    LocalPushNotificationsBase(const LocalPushNotificationsBase&) = delete;
    LocalPushNotificationsBase& operator=(const LocalPushNotificationsBase&) = delete;
    virtual ~LocalPushNotificationsBase() = default;

    virtual void Initialise() = 0;
    // With the flag set, queues RequestUserAuthorization on the start-up pop-up queue, as soon as
    // the facade's core part exists (else once loading starts).
    virtual void InitializeAuthorizationRequest(bool requestAuthorizationOnAppLaunch);
    // pause: the application loses focus (true) or regains it (false).
    virtual void DoOnApplicationPause(bool /*pause*/) {}
    virtual void RequestUserAuthorization() {}
    // The id of the scheduled notification; -1 when nothing was scheduled.
    virtual int SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                          const std::string& messageBody, const std::string& messageId,
                                          const std::string& customData) = 0;
    virtual void CheckForPermissionChange() {}
    virtual void OnUserRespondedToNotification() {}
    virtual void CancelAllLocalNotifications() = 0;

    // Whether the device lets the application show notifications.
    [[nodiscard]] bool NotificationEnabled() const noexcept { return m_notificationEnabled; }

protected:
    LocalPushNotificationsBase() = default;

    // As its analytics event, once the facade has its analytics part.
    static void SendAnalyticsEvent(const PushNotificationAnalyticsEvent& event);
    // Ends the permission question's turn on the start-up pop-up queue.
    void UnsubscribeFromEventsQueue();

    bool m_notificationEnabled = false;
    NotificationsMap m_notificationsDictionary;

private:
    // The queue compares events by object and method name, so subscribing and unsubscribing build
    // the same one.
    [[nodiscard]] ZRCore::EventsQueue::Event PermissionQueueEvent();
    // Nothing when the facade's core part or its queue does not exist.
    void SubscribeToEventsQueue();

    ZRCore::Subscription m_loadingStarted;
};

}  // namespace ZRPushNotifications
