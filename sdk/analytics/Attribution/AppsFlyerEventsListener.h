#pragma once
// The attribution SDK's callbacks, received by one persistent component and raised again as static
// events for the attribution code: the start (the SDK's request-response notification), deep links,
// the conversion data and the store link of a cross-promotion click. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/vendors/attribution/AttributionListeners.h"

namespace ZRAttribution::Attribution {

class AppsFlyerEventsListener final : public engine::MonoBehaviour,
                                      public vendors::attribution::IConversionDataListener,
                                      public vendors::attribution::IUserInviteListener {
public:
    static constexpr std::string_view OBJECT_NAME = "AppsFlyerConversionDataListener";

    // Makes the listener's persistent object once; later calls do nothing.
    static void Initialise();
    // Null until Initialise, and once the object is gone.
    [[nodiscard]] static AppsFlyerEventsListener* Instance() { return s_instance.Get(); }

    [[nodiscard]] static ZRCore::Event<const vendors::attribution::RequestEventArgs&>& OnAppsFlyerStartedEvent();
    [[nodiscard]] static ZRCore::Event<const vendors::attribution::DeepLinkEventArgs&>& OnDeepLinkReceivedEvent();
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnConversionDataSuccessEvent();
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnConversionDataFailEvent();
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnAppOpenAttributionSuccessEvent();
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnAppOpenAttributionFailEvent();
    [[nodiscard]] static ZRCore::Event<const std::optional<std::string>&>& OnOpenStoreLinkGenerated();

    // Subscribes to the SDK's request-response and deep-link notifications until the component goes.
    void StartListening();

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::optional<std::string>& link) override;

protected:
    void OnDestroy() override;

private:
    static inline engine::Ref<AppsFlyerEventsListener> s_instance;

    ZRCore::Subscription m_requestResponse;
    ZRCore::Subscription m_deepLinkReceived;
};

}  // namespace ZRAttribution::Attribution
