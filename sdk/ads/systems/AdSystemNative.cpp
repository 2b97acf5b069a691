/*
 * Loads native ads through the provider that wins the native waterfall and answers one requester
 * at a time. LoadNative picks the provider and loads, or tries again after LOAD_DELAY while there
 * is none. ShowNativeAd stores the callback and asks the provider to show; the static provider
 * events then answer it on a finish or a failure. The provider, the pending callback and the
 * single delayed-load handle are shared by these paths, and InitialiseProviders must run before a
 * provider can be found.
 */
#include "sdk/ads/systems/AdSystemNative.h"

#include <utility>

#include "platform/engine/Guarded.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/providers/AdsProviderNativeWaterfall.h"
#include "sdk/analytics/Events/AdNativeSchema.h"
#include "sdk/analytics/Events/AdNoFillSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"

namespace ZRAds::Ads {

namespace {

using ZRCore::Debugging::Debugger;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

[[nodiscard]] std::string TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The delayed load runs on the persistent host and must not outlive the system.
AdSystemNative::~AdSystemNative() { StopOnRoutineHost(m_delayedLoad); }

void AdSystemNative::InitialiseProviders(const std::vector<AdsProviderBase*>& providers) {
    FillWaterfall<AdsProviderNativeWaterfall>(providers);
    // One failed load reaches both OnLoadFailed and OnShowFailed. The requester is still called
    // once, because whichever handler runs first empties the callback.
    m_subscriptions.push_back(
        AdsProviderBase::OnNativeAdLoadFailedEvent().Subscribe([this](const std::string& e) { OnLoadFailed(e); }));
    // A failed load is also a failed show.
    m_subscriptions.push_back(
        AdsProviderBase::OnNativeAdLoadFailedEvent().Subscribe([this](const std::string& e) { OnShowFailed(e); }));
    m_subscriptions.push_back(
        AdsProviderBase::OnNativeAdShowSucceededEvent().Subscribe([] { Log("Native Ad - show succeeded event"); }));
    m_subscriptions.push_back(AdsProviderBase::OnNativeAdClickedEvent().Subscribe([this] {
        Log("Native Ad - clicked event");
        SendOstraneAdEvent(AdInteraction::CLICKED, 0);
    }));
    m_subscriptions.push_back(AdsProviderBase::OnNativeAdStartedEvent().Subscribe([] { Log("Native Ad - started event"); }));
    m_subscriptions.push_back(AdsProviderBase::OnNativeAdFinishedEvent().Subscribe(
        [this](const std::optional<std::string>& adUnit) { OnFinished(adUnit); }));
}

std::unique_ptr<ZRAnalytics::Analytics::AdSchema> AdSystemNative::GetNewAdSchema() {
    return std::make_unique<ZRAnalytics::Analytics::AdNativeSchema>(GetMediatorName());
}

// Turning ads on only sets the switch; turning them off also destroys the native ad of the
// provider in use and starts the delayed load over.
void AdSystemNative::SetAdsEnabled(bool enabled) {
    AdSystemBase::SetAdsEnabled(enabled);
    if (enabled) return;
    Log("SetAdsEnabled() destroy native ad");
    if (m_currentProviderInUse) m_currentProviderInUse->DestroyNative();
    RestartDelayedLoad();
}

void AdSystemNative::EnableNativeAds(bool enabled) {
    Log("EnableNativeAds() enabled: " + TrueFalse(m_nativeAdsEnabled) + " set to: " + TrueFalse(enabled));
    // A repeated value starts no further load.
    if (enabled == m_nativeAdsEnabled) return;
    m_nativeAdsEnabled = enabled;
    LoadNative();
}

void AdSystemNative::ShowNativeAd(const std::string& location, void* nativeView,
                                  std::function<void()> onAdShowCompleted) {
    // The waterfall's winner may have changed since the last load, so it is asked again before
    // each show.
    UpdateProviderInUse();
    // The earlier requester would otherwise never hear back.
    CallNativeCallBack();
    m_adCallback = std::move(onAdShowCompleted);
    if (!m_adsEnabled) {
        // Disabled ads answer the requester at once, with no no-fill event and with the current
        // location left as it was.
        CallNativeCallBack();
        return;
    }
    m_currentAdLocation = location;
    if (m_currentProviderInUse) {
        // The callback is not handed over: it stays in m_adCallback until a provider event or a
        // later request answers it.
        m_currentProviderInUse->ShowNativeAd(location, nativeView, nullptr);
        return;
    }
    const std::string adUnitType(AD_UNIT_TYPE_NATIVE);
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(
            std::make_unique<ZRAnalytics::Analytics::AdNoFillSchema>(adUnitType, "", "NO_FILL", location));
    // Nothing would ever answer a request without a provider.
    CallNativeCallBack();
}

engine::TemplateRef AdSystemNative::GetNativeViewTemplate() const {
    return m_delegate ? m_delegate->GetNativeView() : engine::TemplateRef();
}

void AdSystemNative::LoadNative() {
    // Before the waterfall exists another delayed try would find nothing either, so the pending
    // one is stopped and not renewed.
    if (!m_providersWaterfall) {
        StopOnRoutineHost(m_delayedLoad);
        return;
    }
    UpdateProviderInUse();
    // Without a provider the delayed load leads back here, so the search repeats every LOAD_DELAY
    // seconds until one is found.
    if (m_currentProviderInUse)
        m_currentProviderInUse->LoadNativeAd();
    else
        RestartDelayedLoad();
}

void AdSystemNative::RestartDelayedLoad() {
    // At most one delayed load is pending: a second failure during the wait starts the delay over
    // instead of adding another load.
    StopOnRoutineHost(m_delayedLoad);
    m_delayedLoad = RunOnRoutineHost(LoadAfterDelay());
}

engine::Routine AdSystemNative::LoadAfterDelay() {
    co_await engine::WaitForSecondsRealtime{LOAD_DELAY};
    // Emptied before LoadNative, which may stop or restart the delayed load and must not stop the
    // routine it is running in.
    m_delayedLoad = {};
    LoadNative();
}

void AdSystemNative::CallNativeCallBack() {
    // Emptied before the call, so the callback runs once and a ShowNativeAd made inside it keeps
    // the new callback it stores.
    const std::function<void()> callback = std::exchange(m_adCallback, nullptr);
    if (callback) engine::Guarded("AdSystemNative", "the requester's callback", callback);
}

void AdSystemNative::UpdateProviderInUse() {
    if (m_providersWaterfall) m_currentProviderInUse = m_providersWaterfall->GetCurrentProviderInUse();
}

void AdSystemNative::OnLoadFailed(const std::string& error) {
    Log("Native Ad - load failed event " + error);
    CallNativeCallBack();
}

// Also runs for a failed load, where the callback may already have been answered and the call here
// then does nothing. The delayed load gives the provider another try.
void AdSystemNative::OnShowFailed(const std::string& error) {
    Log("Native Ad - show failed event " + error);
    CallNativeCallBack();
    AdEvents::SendAdFailedShowEvent();
    RestartDelayedLoad();
}

// The finish, not the show-succeeded event, answers the requester and reports the ad as shown. No
// new load is started from here.
void AdSystemNative::OnFinished(const std::optional<std::string>& /*adUnit*/) {
    Log("Native Ad - finished event");
    SendOstraneAdEvent(AdInteraction::CLOSED, 0);
    CallNativeCallBack();
    AdEvents::SendAdShownEvent(m_currentAdLocation);
}

}  // namespace ZRAds::Ads
