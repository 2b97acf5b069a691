/*
 * Turns the attribution SDK's callbacks into static events that other code can subscribe to
 * without the listener object. Request responses and deep links come through SDK events joined in
 * StartListening, the other answers through the lower-case methods of this object. The handlers
 * that forward pass their argument on unchanged, and OnDestroy undoes both kinds of connection.
 */
#include "sdk/analytics/Attribution/AppsFlyerEventsListener.h"

#include "platform/engine/GameObject.h"
#include "platform/vendors/attribution/AttributionSdk.h"

namespace ZRAttribution::Attribution {

using vendors::attribution::AttributionSdk;
using vendors::attribution::DeepLinkEventArgs;
using vendors::attribution::RequestEventArgs;

void AppsFlyerEventsListener::Initialise() {
    // A repeated call changes nothing while a listener is there.
    if (s_instance) return;
    engine::GameObject* object = engine::GameObject::Create(std::string(OBJECT_NAME));
    s_instance = object->AddComponent<AppsFlyerEventsListener>();
    engine::Object::DontDestroyOnLoad(object);
}

// The events are function-local statics, made on first use, so they can be subscribed to before
// Initialise has run and do not end with the listener.
ZRCore::Event<const RequestEventArgs&>& AppsFlyerEventsListener::OnAppsFlyerStartedEvent() {
    static ZRCore::Event<const RequestEventArgs&> s_event;
    return s_event;
}

ZRCore::Event<const DeepLinkEventArgs&>& AppsFlyerEventsListener::OnDeepLinkReceivedEvent() {
    static ZRCore::Event<const DeepLinkEventArgs&> s_event;
    return s_event;
}

ZRCore::Event<const std::string&>& AppsFlyerEventsListener::OnConversionDataSuccessEvent() {
    static ZRCore::Event<const std::string&> s_event;
    return s_event;
}

ZRCore::Event<const std::string&>& AppsFlyerEventsListener::OnConversionDataFailEvent() {
    static ZRCore::Event<const std::string&> s_event;
    return s_event;
}

ZRCore::Event<const std::string&>& AppsFlyerEventsListener::OnAppOpenAttributionSuccessEvent() {
    static ZRCore::Event<const std::string&> s_event;
    return s_event;
}

ZRCore::Event<const std::string&>& AppsFlyerEventsListener::OnAppOpenAttributionFailEvent() {
    static ZRCore::Event<const std::string&> s_event;
    return s_event;
}

ZRCore::Event<const std::optional<std::string>&>& AppsFlyerEventsListener::OnOpenStoreLinkGenerated() {
    static ZRCore::Event<const std::optional<std::string>&> s_event;
    return s_event;
}

void AppsFlyerEventsListener::StartListening() {
    // The lambdas capture nothing and reach the static events directly, so they hold no pointer to
    // this object.
    m_requestResponse = AttributionSdk::OnRequestResponse().Subscribe(
        [](const RequestEventArgs& args) { OnAppsFlyerStartedEvent().Invoke(args); });
    m_deepLinkReceived = AttributionSdk::OnDeepLinkReceived().Subscribe(
        [](const DeepLinkEventArgs& args) { OnDeepLinkReceivedEvent().Invoke(args); });
}

void AppsFlyerEventsListener::onConversionDataSuccess(const std::string& conversionData) {
    OnConversionDataSuccessEvent().Invoke(conversionData);
}

void AppsFlyerEventsListener::onConversionDataFail(const std::string& error) {
    OnConversionDataFailEvent().Invoke(error);
}

void AppsFlyerEventsListener::onAppOpenAttribution(const std::string& attributionData) {
    OnAppOpenAttributionSuccessEvent().Invoke(attributionData);
}

void AppsFlyerEventsListener::onAppOpenAttributionFailure(const std::string& error) {
    OnAppOpenAttributionFailEvent().Invoke(error);
}

// Invite links have no event here, so both answers are dropped.
void AppsFlyerEventsListener::onInviteLinkGenerated(const std::string& /*link*/) {}

void AppsFlyerEventsListener::onInviteLinkGeneratedFailure(const std::string& /*error*/) {}

// Differs from the static event accessor only in the case of its first letter. A missing link
// arrives as nullopt and is passed on as such; AppsFlyerCrossPromoManager then ends a pending
// click as failed.
void AppsFlyerEventsListener::onOpenStoreLinkGenerated(const std::optional<std::string>& link) {
    OnOpenStoreLinkGenerated().Invoke(link);
}

void AppsFlyerEventsListener::OnDestroy() {
    m_requestResponse.Reset();
    m_deepLinkReceived.Reset();
    // The SDK holds this listener as either interface.
    AttributionSdk::RemoveListener(static_cast<vendors::attribution::IConversionDataListener*>(this));
    // With two base interfaces the two pointers can differ, so each needs its own removal; a
    // registration left behind would point at a destroyed object.
    AttributionSdk::RemoveListener(static_cast<vendors::attribution::IUserInviteListener*>(this));
}

}  // namespace ZRAttribution::Attribution
