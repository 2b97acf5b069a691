#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/vendors/notifications/Notification.h"
#include "sdk/services/PushNotifications/LocalPushNotificationsBase.h"

namespace ZRPushNotifications {

// The Android provider, over the device's local-notification facility and the Java plug-in's
// permission test.
//
// At start, and at every focus gain while notifications are allowed, it reports the notification
// that opened the application and every notification stored at the last focus loss (whether it
// was due), then cancels all of them; at every focus loss while allowed it schedules one
// notification per message of the remote settings and stores them. A stored schedule is reported
// once and then cleared; an opening notification is reported once per run.
class AndroidPushNotifications final : public LocalPushNotificationsBase {
public:
    static constexpr std::string_view GAME_ICON_SMALL = "game_icon_small";
    static constexpr std::string_view GAME_ICON_LARGE = "game_icon_large";
    static constexpr std::string_view CHANNEL_ID = "Halvorn 3D_Default";
    static constexpr std::string_view CHANNEL_NAME = "Halvorn 3D_Notification_Channel";
    static constexpr std::string_view CHANNEL_DESCRIPTION = "Halvorn 3D Android Push Notification";
    static constexpr std::string_view CONTEXT_TOO_EARLY = "too_early";
    static constexpr std::string_view CONTEXT_TURNED_OFF = "turned_off";

    void Initialise() override;
    void DoOnApplicationPause(bool pause) override;
    // The queue's turn: asks the player once per install, on the persistent routine host.
    void RequestUserAuthorization() override;
    // A delay of 0 ms or less schedules nothing.
    int SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title, const std::string& messageBody,
                                  const std::string& messageId, const std::string& customData) override;
    void CheckForPermissionChange() override;
    void OnUserRespondedToNotification() override;
    void CancelAllLocalNotifications() override;

private:
    engine::Routine RequestAuthorization();
    void ScheduleRemoteMessages();
    void StoreSchedule() const;
    void ReportStoredSchedule() const;

    // The platform hands back the same opening notification for as long as the application runs.
    std::optional<vendors::notifications::Notification> m_reportedOpening;
};

}  // namespace ZRPushNotifications
