/*
 * Gives the shared full-screen base its interstitial ad unit, load route and log texts, and turns
 * the SDK's callbacks into the provider's interstitial events. Readiness is a flag kept here: a
 * load sets it, and a show, a failed load or a cleared attempt takes it away. A show ends in
 * OnShowFailed or OnClosed, and both set the ad state, tell the ad event hub, raise the provider
 * event and then complete the attempt, which brings the next load.
 */
#include "sdk/ads/providers/ISInterstitialsProvider.h"

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/providers/AdsProviderIS.h"

namespace ZRAds::Ads {

using vendors::mediation::AdInfo;
using vendors::mediation::MediationSdk;

namespace {

constexpr ISFullScreenAdsProvider::Format INTERSTITIAL{
    MediationSdk::INTERSTITIAL,
    AdFormat::INTERSTITIAL,
    "Interstitial loaded successfully",
    "Interstitial load failed",
    "Interstitial ad opened",
    "Interstitial ad clicked",
    "Interstitial ad attempt completed",
    "Will not clear current Interstitial ad as it wasn't shown",
};

ISLoadRoute InterstitialRoute() {
    // The key is read inside a lambda, so it is looked up when the loader asks for it and not when
    // the route is built.
    return {vendors::headerbidding::AdFormat::Interstitial,
            [](std::string slotId) { return vendors::headerbidding::AdRequest::Interstitial(std::move(slotId)); },
            [] { return std::string(AdsProviderIS::HeaderBiddingKeys().InterstitialKey()); },
            [] { MediationSdk::LoadInterstitial(); }, "onFailedWithError interstitial:"};
}

}  // namespace

ISInterstitialsProvider::ISInterstitialsProvider(AdsProviderIS& adsProvider)
    : ISFullScreenAdsProvider(adsProvider, INTERSTITIAL, InterstitialRoute(), MediationSdk::Interstitial()) {
    AdsProviderIS::Log("Initialising interstitial ads system");
    vendors::mediation::FullScreenCallbacks& callbacks = MediationSdk::Interstitial();
    // Logged only: the provider's show-succeeded event comes from RaiseStartedEvents instead.
    Keep(callbacks.showSucceeded.Subscribe([](const AdInfo&) { AdsProviderIS::Log("Interstitial display success"); }));
    Keep(callbacks.showFailed.Subscribe(
        [this](const vendors::mediation::MediationError& error, const AdInfo& info) { OnShowFailed(error, info); }));
    Keep(callbacks.closed.Subscribe([this](const AdInfo& info) { OnClosed(info); }));
    // Comes last, so that whatever the first load leads to finds the handlers above subscribed.
    Start();
}

void ISInterstitialsProvider::ShowAd(const std::string& placement) {
    AdsProviderIS::Log("Show interstitial ad");
    if (!m_isAdReady) return;
    m_currentAdLocation = placement;
    // Taken away before the SDK is called: a second ShowAd before the next load stops at the check
    // above.
    m_isAdReady = false;
    AnnounceShow(placement);
    MediationSdk::ShowInterstitial(placement);
}

void ISInterstitialsProvider::ClearCurrentAd() {
    AdsProviderIS::Log("Clearing current interstitial ad");
    CompleteAttempt();
}

void ISInterstitialsProvider::LogLoad() const {
    AdsProviderIS::Log(std::string("Load interstitial ad, ad already loaded: ") + AdsProviderIS::BoolText(m_isAdReady));
}

void ISInterstitialsProvider::RaiseLoadEvent() const { m_adsProvider.OnInterstitialAdLoad(); }

void ISInterstitialsProvider::OnAdLoaded() {
    // Set before the event, so a handler that asks IsAdReady or shows the ad at once finds it
    // ready.
    m_isAdReady = true;
    m_adsProvider.OnInterstitialAdReady();
}

void ISInterstitialsProvider::OnAdLoadFailed(const std::string& error) {
    m_isAdReady = false;
    m_adsProvider.OnInterstitialAdLoadFailed(error);
}

void ISInterstitialsProvider::RaiseStartedEvents(const CoreAdImpressionData& impressionData) const {
    m_adsProvider.OnInterstitialAdStarted(impressionData);
    m_adsProvider.OnInterstitialAdShowSucceeded();
}

void ISInterstitialsProvider::RaiseClickedEvent(const std::string& location) const {
    m_adsProvider.OnInterstitialAdClicked(location);
}

void ISInterstitialsProvider::OnShowFailed(const vendors::mediation::MediationError& error, const AdInfo& info) {
    AdsProviderIS::Log("Interstitial display failed, error: " + error.ToString() + ", network: " + info.adNetwork);
    // The state must change before CompleteAttempt, which refuses to clear an ad that still counts
    // as waiting.
    SetAdState(AdState::FAILED_TO_SHOW);
    AdEvents::SendFullscreenAdFinishedEvent(AdType::INTERSTITIAL);
    m_adsProvider.OnInterstitialAdShowFailed(error.ToString());
    CompleteAttempt();
}

void ISInterstitialsProvider::OnClosed(const AdInfo& info) {
    AdsProviderIS::Log("Interstitial ad closed, network: " + info.adNetwork +
                       ", revenue: " + AdsProviderIS::RevenueText(info.revenue));
    SetAdState(AdState::CLOSED);
    AdEvents::SendFullscreenAdFinishedEvent(AdType::INTERSTITIAL);
    // The finished event carries no impression data; the started event has already delivered it.
    m_adsProvider.OnInterstitialAdFinished(std::nullopt);
    CompleteAttempt();
}

}  // namespace ZRAds::Ads
