/*
 * Drives the mediation SDK's banner and passes its callbacks on to the owning provider. The
 * constructor subscribes and requests a first banner, before anyone has asked to show one; ShowAds
 * then requests another only if no record is pending. Failed loads come back through LoadAd, which
 * checks that banners are still wanted. The pending record links the steps: loads and paid
 * impressions fill it, and StopAds drops it.
 */
#include "sdk/ads/providers/ISBannersProvider.h"

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/providers/AdsProviderIS.h"

namespace ZRAds::Ads {

using vendors::mediation::AdInfo;
using vendors::mediation::MediationSdk;

namespace {

// The size asked for in the header-bidding request; the mediation load names its standard banner
// instead.
constexpr int BID_WIDTH = 320;
constexpr int BID_HEIGHT = 50;

}  // namespace

ISBannersProvider::ISBannersProvider(AdsProviderIS& adsProvider)
    : m_adsProvider(adsProvider),
      m_loader({vendors::headerbidding::AdFormat::Banner,
                [](std::string slotId) {
                    return vendors::headerbidding::AdRequest::Banner(BID_WIDTH, BID_HEIGHT, std::move(slotId));
                },
                [] { return std::string(AdsProviderIS::HeaderBiddingKeys().BannerKey()); },
                [this] { MediationSdk::LoadBanner(MediationSdk::STANDARD_BANNER, m_bannerPosition); },
                {}}) {
    AdsProviderIS::Log("Initialising banner ads system");
    vendors::mediation::BannerCallbacks& callbacks = MediationSdk::Banner();
    Keep(callbacks.loaded.Subscribe([this](const AdInfo& info) { OnLoaded(info); }));
    Keep(callbacks.loadFailed.Subscribe(
        [this](const vendors::mediation::MediationError& error) { OnLoadFailed(error); }));
    Keep(callbacks.clicked.Subscribe([this](const AdInfo& info) {
        AdsProviderIS::Log("Banner clicked, network: " + info.adNetwork);
        m_adsProvider.OnBannerAdClicked();
    }));
    Keep(callbacks.screenPresented.Subscribe([this](const AdInfo& info) {
        AdsProviderIS::Log("Banner presented, network: " + info.adNetwork);
        m_adsProvider.OnBannerAdScreenPresented();
    }));
    Keep(callbacks.screenDismissed.Subscribe([this](const AdInfo& info) {
        AdsProviderIS::Log("Banner dismissed, network: " + info.adNetwork);
        m_adsProvider.OnBannerAdScreenDismissed();
    }));
    Keep(callbacks.leftApplication.Subscribe(
        [](const AdInfo& info) { AdsProviderIS::Log("Banner left application, network: " + info.adNetwork); }));
    Keep(MediationSdk::ImpressionDataReady().Subscribe(
        [this](const vendors::mediation::ImpressionData& data) { OnImpressionData(data); }));
    // Comes after the subscriptions, so that no answer is missed. It calls the loader directly
    // because LoadAd would do nothing while m_adsEnabled is still false.
    m_loader.Load();
}

void ISBannersProvider::ShowAds() {
    AdsProviderIS::Log(std::string("Show banner + PendingImpressionData: ") +
                       AdsProviderIS::BoolText(!m_pendingImpressionData));
    m_adsEnabled = true;
    // LoadAd creates the record before the banner arrives, so calling ShowAds again during a load,
    // or while a failed one waits for its retry, sends no second request.
    if (!m_pendingImpressionData) LoadAd();
}

void ISBannersProvider::StopAds() {
    AdsProviderIS::Log("Destroy banner");
    // The first banner can load before ShowAds was called, so a pending record alone is reason
    // enough to destroy the banner.
    if (!m_adsEnabled && !m_pendingImpressionData) return;
    m_adsEnabled = false;
    MediationSdk::DestroyBanner();
    m_pendingImpressionData.reset();
}

void ISBannersProvider::SetBannersVisible(bool visible) {
    AdsProviderIS::Log(std::string("Banner visible: ") + AdsProviderIS::BoolText(visible));
    if (visible)
        MediationSdk::DisplayBanner();
    else
        MediationSdk::HideBanner();
}

void ISBannersProvider::SetBannerPosition(BannerPosition position) {
    AdsProviderIS::Log(std::string("Set banner position to: ") +
                       (position == BannerPosition::BOTTOM ? "BOTTOM" : "TOP"));
    // Only stored here: the loader's mediation call reads it at the time of each load.
    m_bannerPosition = position == BannerPosition::BOTTOM ? vendors::mediation::BannerPosition::Bottom
                                                          : vendors::mediation::BannerPosition::Top;
}

void ISBannersProvider::LoadAd() {
    if (!m_adsEnabled) return;
    // Starts from an empty record, so nothing of the previous banner, its competitor data
    // included, carries over.
    m_pendingImpressionData.emplace();
    m_loader.Load();
}

void ISBannersProvider::OnLoaded(const AdInfo& info) {
    AdsProviderIS::Log("Banner loaded successfully, network: " + info.adNetwork +
                       ", revenue: " + AdsProviderIS::RevenueText(info.revenue));
    Loaded(info);
    m_loader.Succeeded();
    m_adsProvider.OnBannerAdLoaded();
}

void ISBannersProvider::OnLoadFailed(const vendors::mediation::MediationError& error) {
    AdsProviderIS::Log("Banner failed to load, error: " + error.ToString());
    m_adsProvider.OnBannerAdLoadFailed(error.ToString());
    // The retry goes through LoadAd, so one that comes due after StopAds ends there without a
    // request.
    m_loader.RetryAfterFailure([this] { LoadAd(); });
}

void ISBannersProvider::OnImpressionData(const vendors::mediation::ImpressionData& impressionData) {
    // The SDK reports impressions of its ad units through this one event, so those of other units
    // are left out here.
    if (impressionData.adUnit != MediationSdk::BANNER) return;
    AdsProviderIS::Log("OnImpressionDataReadyEvent, Json: " + impressionData.allData);
    // Must come before the sends below: it creates the record if there is none, which makes the
    // dereferences valid, and fills it from the impression's own JSON.
    Loaded(AdInfo::FromAllData(impressionData.allData));
    m_adsProvider.SendCustomImpressionData(*m_pendingImpressionData, "paid", true);
    if (const auto record = AdsProviderIS::MakeImpressionRecord(&*m_pendingImpressionData, AdFormat::BANNER))
        AdEvents::SendMediatorRevenuePaidEvent(*record);
}

void ISBannersProvider::Loaded(const AdInfo& info) {
    // The record is absent when the constructor's first banner loads, since that request did not
    // pass through LoadAd.
    if (!m_pendingImpressionData) m_pendingImpressionData.emplace();
    m_pendingImpressionData->StartLoad();
    m_pendingImpressionData->AdLoaded(info);
}

}  // namespace ZRAds::Ads
