/*
 * Carries the part of a full-screen ad's life that does not depend on its format: load, ready or
 * failed, opened, clicked, paid, then cleared for the next one. SDK callbacks move the ad state
 * and fill one pending record, from which the events and analytics are sent. The texts and ad unit
 * come from the format description, and hooks such as OnAdLoaded and OnImpressionPaid run after
 * the shared work. CompleteAttempt closes the circle by starting the next load.
 */
#include "sdk/ads/providers/ISFullScreenAdsProvider.h"

#include <utility>

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/providers/AdsProviderIS.h"

namespace ZRAds::Ads {

using vendors::mediation::AdInfo;

ISFullScreenAdsProvider::ISFullScreenAdsProvider(AdsProviderIS& adsProvider, const Format& format, ISLoadRoute route,
                                                 vendors::mediation::FullScreenCallbacks& callbacks)
    : m_adsProvider(adsProvider), m_format(format), m_loader(std::move(route)) {
    Keep(callbacks.ready.Subscribe([this](const AdInfo& info) { OnReady(info); }));
    Keep(callbacks.loadFailed.Subscribe(
        [this](const vendors::mediation::MediationError& error) { OnLoadFailed(error); }));
    Keep(callbacks.opened.Subscribe([this](const AdInfo& info) { OnOpened(info); }));
    Keep(callbacks.clicked.Subscribe([this](const std::string&, const AdInfo& info) { OnClicked(info); }));
    Keep(vendors::mediation::MediationSdk::ImpressionDataReady().Subscribe(
        [this](const vendors::mediation::ImpressionData& data) { OnImpressionData(data); }));
}

void ISFullScreenAdsProvider::Load() {
    LogLoad();
    // An ad that is already there is announced again instead of being replaced by a new request.
    if (IsAdAlreadyLoaded()) {
        RaiseLoadEvent();
        return;
    }
    // State and load timing are set before the loader starts, so an answer that comes quickly is
    // not overwritten by LOADING.
    SetAdState(AdState::LOADING);
    m_pendingImpressionData.StartLoad();
    // The event is raised here only when a bid request went out; a load that went straight to
    // mediation returns false and skips it.
    if (m_loader.Load()) RaiseLoadEvent();
}

void ISFullScreenAdsProvider::AnnounceShow(const std::string& placement) {
    m_pendingImpressionData.SetAdLocation(placement);
    AdEvents::SendFullscreenAdStartedEvent(std::string(AdsProviderIS::PROVIDER_NAME));
}

void ISFullScreenAdsProvider::CompleteAttempt() {
    // Refused while an ad is LOADING or LOADED, which keeps its record. After a failure, a show or
    // a close the attempt can be cleared.
    if (!CanClearAd()) {
        AdsProviderIS::Log(m_format.notCleared);
        return;
    }
    AdsProviderIS::Log(m_format.attemptCompleted);
    // The record is replaced before Load, which starts the timing on the new one; the other way
    // round that start would be lost.
    m_pendingImpressionData = ISAdInfoWrapper();
    OnAttemptCleared();
    Load();
}

void ISFullScreenAdsProvider::OnReady(const AdInfo& info) {
    AdsProviderIS::Log(std::string(m_format.loaded) + ", network: " + info.adNetwork +
                       ", revenue: " + AdsProviderIS::RevenueText(info.revenue));
    SetAdState(AdState::LOADED);
    // The record takes the ad's data before the "loaded" analytics are sent from it.
    m_pendingImpressionData.AdLoaded(info);
    m_loader.Succeeded();
    m_adsProvider.SendCustomImpressionData(m_pendingImpressionData, "loaded", false);
    OnAdLoaded();
}

void ISFullScreenAdsProvider::OnLoadFailed(const vendors::mediation::MediationError& error) {
    AdsProviderIS::Log(std::string(m_format.loadFailed) + ", error: " + error.ToString());
    SetAdState(AdState::FAILED_TO_LOAD);
    OnAdLoadFailed(error.ToString());
    // The retry runs the whole of Load again, so the state returns to LOADING and the timing
    // restarts.
    m_loader.RetryAfterFailure([this] { Load(); });
}

void ISFullScreenAdsProvider::OnOpened(const AdInfo& info) {
    AdsProviderIS::Log(std::string(m_format.opened) + ", network: " + info.adNetwork);
    const std::optional<double> revenue = m_pendingImpressionData.GetRevenue();
    // A missing revenue stays missing rather than becoming zero. The state is not changed on
    // opening; it becomes SHOWN with the paid impression.
    RaiseStartedEvents(
        CoreAdImpressionData(m_pendingImpressionData.GetAdUniqueID(), std::nullopt, m_currentAdLocation,
                             revenue ? std::optional<float>(static_cast<float>(*revenue)) : std::nullopt));
}

void ISFullScreenAdsProvider::OnClicked(const AdInfo& info) {
    AdsProviderIS::Log(std::string(m_format.clicked) + ", network: " + info.adNetwork);
    RaiseClickedEvent(m_currentAdLocation);
}

void ISFullScreenAdsProvider::OnImpressionData(const vendors::mediation::ImpressionData& impressionData) {
    // Every full-screen provider object subscribes to the same impression event, so each must pick
    // out its own ad unit.
    if (impressionData.adUnit != m_format.adUnit) return;
    AdsProviderIS::Log("OnImpressionDataReadyEvent, adUnit: " + impressionData.adUnit + ", network: " +
                       impressionData.adNetwork + ", revenue: " + AdsProviderIS::RevenueText(impressionData.revenue));
    SetAdState(AdState::SHOWN);
    m_pendingImpressionData.AdPaid(impressionData);
    // A location already in the record, such as the placement from AnnounceShow, is kept; the
    // current one only fills a gap, and does so before the record is sent.
    if (!m_pendingImpressionData.AdImpressionLocation() && !m_currentAdLocation.empty())
        m_pendingImpressionData.SetAdLocation(m_currentAdLocation);
    m_adsProvider.SendCustomImpressionData(m_pendingImpressionData, "paid", true);
    if (const auto record = AdsProviderIS::MakeImpressionRecord(&m_pendingImpressionData, m_format.recordFormat))
        AdEvents::SendMediatorRevenuePaidEvent(*record);
    OnImpressionPaid();
}

}  // namespace ZRAds::Ads
