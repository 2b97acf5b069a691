#pragma once
// The mediation provider's banners: requests the SDK's standard banner at the top or bottom of the
// screen (through header bidding when the banner slot is set), retries failed loads, shows, hides
// and destroys it, and turns the SDK's banner callbacks into the provider's banner events and each
// paid banner impression into its analytics. Made when the mediation SDK has initialised; it
// requests its first banner at once. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/ads/BannerLayout.h"
#include "sdk/ads/providers/ISAdInfoWrapper.h"
#include "sdk/ads/providers/ISAdLoader.h"

namespace ZRAds::Ads {

class AdsProviderIS;

class ISBannersProvider {
public:
    explicit ISBannersProvider(AdsProviderIS& adsProvider);
    ISBannersProvider(const ISBannersProvider&) = delete;
    ISBannersProvider& operator=(const ISBannersProvider&) = delete;

    // Banners are wanted; a banner loads unless one has loaded or been asked for already.
    void ShowAds();
    // Banners are no longer wanted: the SDK's banner goes.
    void StopAds();
    void SetBannersVisible(bool visible);
    // The next banner load uses it.
    void SetBannerPosition(BannerPosition position);

    // Absent until a banner has loaded or been asked for to display, and after StopAds.
    [[nodiscard]] const std::optional<ISAdInfoWrapper>& PendingImpressionData() const noexcept {
        return m_pendingImpressionData;
    }
    // Kept with the pending banner, if there is one.
    void SetCompetitorData(const CoreCompetitorImpressionData& competitorData) {
        if (m_pendingImpressionData) m_pendingImpressionData->SetCompetitorImpressionData(competitorData);
    }
    [[nodiscard]] int RetryAttempt() const noexcept { return m_loader.RetryAttempt(); }

private:
    // Nothing while banners are off.
    void LoadAd();
    void OnLoaded(const vendors::mediation::AdInfo& info);
    void OnLoadFailed(const vendors::mediation::MediationError& error);
    void OnImpressionData(const vendors::mediation::ImpressionData& impressionData);
    // Starts and at once ends the wrapper's load timing with this ad: banners have no load time of their own.
    void Loaded(const vendors::mediation::AdInfo& info);
    void Keep(ZRCore::Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    AdsProviderIS& m_adsProvider;
    bool m_adsEnabled = false;
    vendors::mediation::BannerPosition m_bannerPosition = vendors::mediation::BannerPosition::Bottom;
    ISAdLoader m_loader;
    std::optional<ISAdInfoWrapper> m_pendingImpressionData;
    std::vector<ZRCore::Subscription> m_subscriptions;
};

}  // namespace ZRAds::Ads
