#pragma once
// The attribution provider over the mobile attribution SDK. Its states are entered once each, in
// order: created; initialised (SDK initialised with the development key, listener alive, customer
// user id set, waiting in the start-up pop-up queue); start called (SDK started, cross-promotion
// reporter present); started (the SDK's first request-response: event rules present). Until
// started, pauses, level and named events are dropped; until the start is called, cross-promotion
// clicks answer (false, no link) and impressions are dropped.
//
// The development key is a deployment credential, handed over by the host, never logged or stored.
// Without one the SDK is neither initialised nor started, and that is logged once. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/vendors/attribution/AttributionListeners.h"
#include "sdk/analytics/Attribution/ProviderBase.h"

namespace ZRAttribution::Attribution {

class AppsFlyerCrossPromoManager;
class AppsFlyerEventsManager;

class AppsFlyerProvider final : public ProviderBase {
public:
    static constexpr std::string_view EVENTS_QUEUE_ID = "AppsFlyerProvider.StartAppsFlyer";

    // The key of the providers made from then on; none (the default) starts no SDK.
    static void SetDevKey(std::optional<std::string> devKey);

    AppsFlyerProvider();
    ~AppsFlyerProvider() override;

    void Initialise() override;
    void DoOnApplicationPause(bool pause) override;
    void SendLevelAchievedEvent(int level, std::optional<float> score) override;
    void SendEvent(const std::string& eventName, const Parameters& parameters, int value) override;
    void AttributeCrossPromoClick(const CrossPromoAttributionInfo* crossPromoInfo,
                                  ClickAttributionCallback clickAttributionCallback) override;
    void AttributeCrossPromoImpression(const CrossPromoAttributionInfo* crossPromoInfo) override;

    // Null until the SDK has reported its start.
    [[nodiscard]] AppsFlyerEventsManager* EventsManager() const noexcept { return m_appsFlyerEventsManager.get(); }
    // Null until the start has been called.
    [[nodiscard]] AppsFlyerCrossPromoManager* CrossPromoManager() const noexcept {
        return m_appsFlyerCrossPromoManager.get();
    }

private:
    void SetCustomerUserID();
    // Run by the start-up pop-up queue when its turn comes.
    void StartAppsFlyer();
    void SendStartCalledAnalytic();

    void OnAppsFlyerStarted();
    // The SDK's deep-link and conversion-data callbacks are only logged: to the SDK's log under the
    // tag, and to ours as the line followed by the value.
    static void ReportCallback(const std::string& tag, const std::string& line, const std::string& value);

    std::unique_ptr<AppsFlyerEventsManager> m_appsFlyerEventsManager;
    std::unique_ptr<AppsFlyerCrossPromoManager> m_appsFlyerCrossPromoManager;
    bool m_appsFlyerStarted = false;
    bool m_appsFlyerStartCallbackCalled = false;
    bool m_inEventsQueue = false;
    std::string m_appID;
    std::string m_devKey;
    std::vector<ZRCore::Subscription> m_subscriptions;
};

}  // namespace ZRAttribution::Attribution
