/*
 * Keeps at most one provider's banner in use and decides when to load, replace or remove it.
 * LoadBanner is the centre: initialisation, the game's switch, the reload routine and the end of a
 * full-screen ad all lead there, and it compares the waterfall's winner with the provider in use.
 * Provider events update the loading and loaded flags and start the delayed check, of which one
 * runs at a time. DestroyBanner resets the flags and forgets the provider, so a later load starts
 * from nothing.
 */
#include "sdk/ads/systems/AdSystemBanners.h"

#include <algorithm>
#include <string>

#include "platform/engine/Format.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/providers/AdsProviderBannersWaterfall.h"
#include "sdk/analytics/Events/AdBannerSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRAds::Ads {

namespace {

using ZRCore::Debugging::Debugger;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

[[nodiscard]] std::string TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The reload routine runs on the persistent host and must not outlive the system.
AdSystemBanners::~AdSystemBanners() { StopReloadCheck(); }

void AdSystemBanners::InitialiseProviders(const std::vector<AdsProviderBase*>& providers) {
    // The waterfall has to be filled first: ForEachProvider does nothing without it.
    FillWaterfall<AdsProviderBannersWaterfall>(providers);
    ForEachProvider([this](const AdsProviderBase& provider) {
        // The tallest banner of all providers counts, so layouts need not change when another one
        // wins: heights of 50 and 90 give 90.
        m_maxBannersHeight = std::max(m_maxBannersHeight, provider.GetBannerHeight());
    });
    AdEvents::SendOnBannersStatusChangedEvent();

    m_subscriptions.push_back(AdsProviderBase::OnBannerAdLoadedEvent().Subscribe([this] { OnBannerLoaded(); }));
    m_subscriptions.push_back(AdsProviderBase::OnBannerAdLoadFailedEvent().Subscribe(
        [this](const std::string& error) { OnBannerLoadFailed(error); }));
    m_subscriptions.push_back(AdsProviderBase::OnBannerAdClickedEvent().Subscribe([this] { OnBannerClicked(); }));
    m_subscriptions.push_back(
        AdsProviderBase::OnBannerAdScreenPresentedEvent().Subscribe([this] { OnBannerScreenPresented(); }));
    m_subscriptions.push_back(
        AdsProviderBase::OnBannerAdScreenDismissedEvent().Subscribe([this] { OnBannerScreenDismissed(); }));
    m_subscriptions.push_back(AdEvents::OnFullscreenAdStartedEvent().Subscribe(
        [this](const std::string& providerName) { OnFullscreenAdStarted(providerName); }));
    m_subscriptions.push_back(
        AdEvents::OnFullscreenAdFinishedEvent().Subscribe([this](AdType adType) { OnFullscreenAdFinished(adType); }));
    // LoadBanner returns early until this is set. A banner switch turned on before now was only
    // stored, and the load below acts on it.
    m_initialised = true;
    LoadBanner();
}

std::unique_ptr<ZRAnalytics::Analytics::AdSchema> AdSystemBanners::GetNewAdSchema() {
    return std::make_unique<ZRAnalytics::Analytics::AdBannerSchema>(GetMediatorName());
}

void AdSystemBanners::SetAdsEnabled(bool enabled) {
    AdSystemBase::SetAdsEnabled(enabled);
    if (enabled) {
        // Switching on does not load at once: the banner comes when the check has waited out its
        // delay.
        StartReloadCheck();
    } else {
        Log("SetAdsEnabled() destroyBanner");
        DestroyBanner();
    }
    AdEvents::SendOnBannersStatusChangedEvent();
}

void AdSystemBanners::EnableBannerAds(bool enabled) {
    Log("EnableBannerAds() enabled: " + TrueFalse(m_bannerAdsEnabled) + " set to: " + TrueFalse(enabled));
    if (enabled != m_bannerAdsEnabled && !IsAdShowing()) {
        m_bannerAdsEnabled = enabled;
        // Serves both directions: with the switch now off, LoadBanner takes its destroy branch.
        LoadBanner();
    }
    AdEvents::SendOnBannersStatusChangedEvent();
}

void AdSystemBanners::SetBannerSize(BannerSize size) {
    ForEachProvider([size](AdsProviderBase& provider) { provider.SetBannerSize(size); });
}

void AdSystemBanners::SetBannerPosition(BannerPosition position) {
    ForEachProvider([position](AdsProviderBase& provider) { provider.SetBannerPosition(position); });
}

void AdSystemBanners::SetBannerBackgroundColor(const engine::Color& color) {
    ForEachProvider([&color](AdsProviderBase& provider) { provider.SetBannerBackgroundColor(color); });
}

// Asks the winning provider for a banner only if it has none loading or showing. A changed winner
// replaces the old one, and banners switched off are taken down.
void AdSystemBanners::LoadBanner() {
    Log(ZRCore::Format("LoadBanner() adsEnabled: {0} bannerAdsEnabled: {1} initialised: {2}", TrueFalse(m_adsEnabled),
                       TrueFalse(m_bannerAdsEnabled), TrueFalse(m_initialised)));
    if (!m_initialised) return;
    if (!BannersEnabled()) {
        DestroyBanner();
        return;
    }

    AdsProviderBase* winner = m_providersWaterfall->GetCurrentProviderInUse();
    // If A has the banner and the waterfall now gives B, A's banner is hidden, not destroyed, and
    // the cleared flag lets the load below go to B. If A wins again, the flag stays set and its
    // banner is kept.
    if (!AdsProviderBase::DoProvidersNamesMatch(winner, m_currentProviderInUse)) {
        if (m_bannerLoadingOrShowing && m_currentProviderInUse) m_currentProviderInUse->SetBannersVisible(false);
        m_bannerLoadingOrShowing = false;
        m_currentProviderInUse = winner;
    } else if (!winner && !m_currentProviderInUse) {
        m_bannerLoadingOrShowing = false;
    }

    if (!m_bannerLoadingOrShowing && m_currentProviderInUse && !IsAdShowing()) {
        // Once a banner has loaded, the strip can show straight away; otherwise it waits for the
        // loaded event. That subscription is made before the load is requested, so an early report
        // is not missed, and assigning it drops any previous one.
        if (m_bannerLoaded) {
            ShowBannerBackground();
        } else {
            // A handler that took the banner down earlier in the same report may still see this one run.
            m_showBackgroundOnLoad = AdsProviderBase::OnBannerAdLoadedEvent().Subscribe([this] {
                if (BannersEnabled()) ShowBannerBackground();
            });
        }
        m_currentProviderInUse->LoadBanner();
        m_bannerLoadingOrShowing = true;
        // No check is started here: the loaded and load failed handlers do that when the request
        // is answered.
        return;
    }
    // Reached when there is nothing to load now: the winner already has its banner, there is no
    // provider, or a full-screen ad is showing.
    StartReloadCheck();
}

void AdSystemBanners::DestroyBanner() {
    if (!m_providersWaterfall) return;
    Log("DestroyBanner()");
    // Goes to every provider, not just the one in use, because an earlier winner's banner may only
    // have been hidden.
    ForEachProvider([](AdsProviderBase& provider) { provider.DestroyBanner(); });
    m_bannerLoadingOrShowing = false;
    m_bannerLoaded = false;
    // With no provider in use, the next LoadBanner treats any winner as new and requests a banner
    // from it.
    m_currentProviderInUse = nullptr;
    if (m_bannerBackground) m_bannerBackground->SetActive(false);
    m_showBackgroundOnLoad.Reset();
}

// The strip is made from the delegate's template on first need and kept; later calls only switch
// it on again.
void AdSystemBanners::ShowBannerBackground() {
    if (m_bannerBackground) {
        m_bannerBackground->SetActive(true);
    } else {
        const engine::TemplateRef* background = m_delegate ? &m_delegate->GetBannerBackground() : nullptr;
        if (!background || !*background) {
            Debugger::Error("ShowBannerBackground() the banner background template is missing");
            return;
        }
        m_bannerBackground = engine::Object::Instantiate(*background);
        m_bannerBackground->SetActive(m_bannerAdsEnabled);
    }
    Log("Banner Background Active");
}

void AdSystemBanners::StartReloadCheck() {
    // Unlike a load, a check may start while a full-screen ad shows: it waits for the ad to end, so
    // a banner taken down for the ad comes back even when the ad's end is reported before the
    // showing flag is cleared.
    if (m_reloadRoutine.IsValid()) return;
    m_reloadRoutine = RunOnRoutineHost(WaitAndLoadBanner());
}

// Leaves the reload delay as it is, so the next check waits that delay from its beginning.
void AdSystemBanners::StopReloadCheck() { StopOnRoutineHost(m_reloadRoutine); }

engine::Routine AdSystemBanners::WaitAndLoadBanner() {
    Log("Wait LoadBanner() - reloadTime: " + ZRCore::Format("{0}", m_adReloadTime));
    // Real time, so the wait goes on while the game's time scale is zero.
    co_await engine::WaitForSecondsRealtime{m_adReloadTime};
    co_await engine::WaitWhile{[] { return IsAdShowing(); }};
    // Without a load in between, the waits run 10, 20, 40 s. Doubled before the load, so that a
    // banner reported loaded during that call still leaves the delay at 10 s.
    m_adReloadTime *= 2.0f;
    LoadBanner();
    // Forgotten only now, so a check asked for by that load is dropped.
    m_reloadRoutine = {};
}

void AdSystemBanners::OnBannerLoaded() {
    Log("Banner Ad - loaded event");
    m_bannerLoaded = true;
    m_adReloadTime = AD_RELOAD_WAIT_TIME;
    StartReloadCheck();
    // Banners may have been switched off while the request was under way; the late banner is then
    // taken down again.
    if (!BannersEnabled()) {
        DestroyBanner();
        m_bannerLoaded = false;
    }
}

void AdSystemBanners::OnBannerLoadFailed(const std::string& error) {
    Log("Banner Ad - load failed event " + error);
    StartReloadCheck();
    // Cleared so that the check, once its wait is over, requests a banner again even from the same
    // provider.
    m_bannerLoadingOrShowing = false;
}

void AdSystemBanners::OnBannerClicked() {
    Log("Banner Ad - clicked event");
    SendOstraneAdEvent(AdInteraction::CLICKED, 0);
}

void AdSystemBanners::OnBannerScreenPresented() {
    Log("Banner Ad - screen presented event");
    SendOstraneAdEvent(AdInteraction::SHOWN, 0);
}

void AdSystemBanners::OnBannerScreenDismissed() {
    Log("Banner Ad - screen dismissed event");
    SendOstraneAdEvent(AdInteraction::CLOSED, 0);
    // Lets the next check load a fresh banner although the winner has not changed.
    m_bannerLoadingOrShowing = false;
    StartReloadCheck();
}

void AdSystemBanners::OnFullscreenAdStarted(const std::string& providerName) {
    StopReloadCheck();
    // A full-screen ad from the banner's own provider leaves the banner alone. With a banner from
    // A and an ad from B, the banner goes and the flag remembers to restore it. The name is
    // compared first, since DestroyBanner forgets the provider.
    if (m_currentProviderInUse && m_currentProviderInUse->GetProviderName() != providerName) {
        m_bannerDestroyedOnAdPlayed = true;
        DestroyBanner();
    }
}

void AdSystemBanners::OnFullscreenAdFinished(AdType /*adType*/) {
    if (BannersEnabled() && m_bannerDestroyedOnAdPlayed) {
        LoadBanner();
        m_bannerDestroyedOnAdPlayed = false;
    }
    // Needed even when no banner was taken down, because the start of the ad stopped the running
    // check.
    StartReloadCheck();
}

}  // namespace ZRAds::Ads
