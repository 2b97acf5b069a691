#include "sdk/services/PushNotifications/LocalPushNotificationsBase.h"

#include <memory>
#include <variant>

#include "platform/engine/Overloaded.h"
#include "sdk/analytics/Events/PlayerPopupReport.h"
#include "sdk/analytics/Events/PushNotificationSchemas.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRPushNotifications {
namespace {

[[nodiscard]] ZRCore::EventsQueue* TheEventsQueue() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    return core != nullptr ? core->EventsQueue() : nullptr;
}

}  // namespace

void LocalPushNotificationsBase::InitializeAuthorizationRequest(bool requestAuthorizationOnAppLaunch) {
    if (!requestAuthorizationOnAppLaunch) return;
    if (ZRCore::Umbrella::Core() != nullptr) {
        SubscribeToEventsQueue();
        return;
    }
    m_loadingStarted = ZRCore::Loading::LoadingManager::OnLoadingStarted().Subscribe([this] {
        m_loadingStarted.Reset();
        SubscribeToEventsQueue();
    });
}

void LocalPushNotificationsBase::SendAnalyticsEvent(const PushNotificationAnalyticsEvent& event) {
    using namespace ZRAnalytics::Analytics;
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (!analytics) return;
    std::visit(engine::Overloaded{
                   [analytics](const PushNotificationStatus& status) {
                       analytics->AddEvent(std::make_unique<PushNotificationStatusSchema>(
                           static_cast<PushNotificationStatusSchema::PushNotificationAcceptance>(status.acceptance)));
                   },
                   [analytics](const ZRPushNotifications::PushNotificationScheduled& scheduled) {
                       analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::PushNotificationScheduled>(
                           scheduled.uniqueId, scheduled.title, scheduled.delaySeconds, scheduled.messageId));
                   },
                   [analytics](const ZRPushNotifications::PushNotificationPushVerified& verified) {
                       analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::PushNotificationPushVerified>(
                           verified.uniqueId, verified.secondsSinceDue, verified.title, verified.messageId,
                           verified.verified, verified.context));
                   },
                   [analytics](const ZRPushNotifications::PushNotificationSession& session) {
                       analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::PushNotificationSession>(
                           session.uniqueId, session.title, session.messageId));
                   },
                   [](const PushNotificationPopup& popup) { PlayerPopupReport::Send(popup.popupType, popup.closeType); },
               },
               event);
}

void LocalPushNotificationsBase::UnsubscribeFromEventsQueue() {
    if (ZRCore::EventsQueue* queue = TheEventsQueue()) queue->Unsubscribe(PermissionQueueEvent());
}

ZRCore::EventsQueue::Event LocalPushNotificationsBase::PermissionQueueEvent() {
    return {*this, &LocalPushNotificationsBase::RequestUserAuthorization, "RequestUserAuthorization"};
}

void LocalPushNotificationsBase::SubscribeToEventsQueue() {
    if (ZRCore::EventsQueue* queue = TheEventsQueue())
        queue->Subscribe(PermissionQueueEvent(), std::string(EVENTS_QUEUE_ID));
}

}  // namespace ZRPushNotifications
