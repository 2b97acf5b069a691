/*
 * Builds the events of push notifications, from the player's permission to scheduling, session and
 * verification. The last three share a layout, with the unique id in AppActionID, the title in
 * AppActionBody and the message id in AppActionContext, so one notification can be followed across
 * them. The status event puts the permission's state in AppActionContext instead.
 */
#include "sdk/analytics/Events/PushNotificationSchemas.h"

#include <array>
#include <string_view>

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

PushNotificationStatusSchema::PushNotificationStatusSchema(PushNotificationAcceptance acceptance) {
    // The acceptance's value is the index, 2 giving "turned_off", so reordering either side
    // changes what is sent.
    static constexpr std::array<std::string_view, 4> NAMES{"accepted", "rejected", "turned_off", "turned_on"};
    m_eventName = "game_push_notifications";
    const auto index = static_cast<std::size_t>(acceptance);
    // A value outside the table, negative ones included, leaves the event with its name and no
    // context.
    if (index < NAMES.size()) SetDictValue<P::AppActionContext>(NAMES[index]);
}

PushNotificationScheduled::PushNotificationScheduled(const std::string& uniqueId, const std::string& title,
                                                     std::int64_t delay, const std::string& messageId) {
    m_eventName = "game_push_scheduled";
    SetDictValue<P::AppActionID>(uniqueId);
    SetDictValue<P::AppActionBody>(title);
    SetDictValue<P::AppActionDuration>(delay);
    SetDictValue<P::AppActionContext>(messageId);
}

PushNotificationSession::PushNotificationSession(const std::string& uniqueId, const std::string& title,
                                                 const std::string& messageId) {
    m_eventName = "game_push_session";
    SetDictValue<P::AppActionID>(uniqueId);
    SetDictValue<P::AppActionBody>(title);
    SetDictValue<P::AppActionContext>(messageId);
}

PushNotificationPushVerified::PushNotificationPushVerified(const std::string& uniqueId, std::int64_t duration,
                                                           const std::string& title, const std::string& messageId,
                                                           bool verified, const std::string& context) {
    m_eventName = "game_push_verified";
    SetDictValue<P::AppActionID>(uniqueId);
    SetDictValue<P::AppActionDuration>(duration);
    SetDictValue<P::AppActionContext>(messageId);
    SetDictValue<P::AppActionBody>(title);
    // Set for false too, so a failed verification is reported as such.
    SetDictValue<P::AppActionVerified>(verified);
    // The context travels as the action type because AppActionContext already holds the message
    // id.
    SetDictValue<P::AppActionType>(context);
}

}  // namespace ZRAnalytics::Analytics
