#include "sdk/services/PushNotifications/LocalPushNotificationsBase.h"

#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRPushNotifications {
namespace {

LocalPushNotificationsBase::AnalyticsSender& Analytics() {
    static LocalPushNotificationsBase::AnalyticsSender s_sender;
    return s_sender;
}

[[nodiscard]] ZRCore::EventsQueue* TheEventsQueue() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    return core != nullptr ? core->EventsQueue() : nullptr;
}

}  // namespace

void LocalPushNotificationsBase::SetAnalyticsSender(AnalyticsSender sender) { Analytics() = std::move(sender); }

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
    if (Analytics()) Analytics()(event);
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
