#include "sdk/core/Umbrella/AdsAccess.h"

#include <utility>

#include "sdk/ads/systems/AdSystemBase.h"

namespace ZRCore {

Umbrella::AdsAccess::AdsAccess(ZRAds::Ads::AdsManager* adsManager) : m_adsManager(adsManager) {}

bool Umbrella::AdsAccess::HasAdsManager() const { return static_cast<bool>(m_adsManager); }

bool Umbrella::AdsAccess::CanShowInterstitialAd(const std::string& location) {
    return m_adsManager && m_adsManager->CanShowInterstitial(location, false);
}

void Umbrella::AdsAccess::ShowInterstitialAd(const std::string& location, std::function<void()> interstitialFinished) {
    if (m_adsManager) m_adsManager->TryToShowInterstitial(location, std::move(interstitialFinished), false);
}

void Umbrella::AdsAccess::ShowRewardAd(const std::string& location,
                                       std::function<void(ZRAds::Ads::AdsManager::VideoResult)> rewardAdFinished) {
    if (m_adsManager) m_adsManager->ShowRewardAdAd(location, std::move(rewardAdFinished));
}

void Umbrella::AdsAccess::SetBannerAdsEnabled(bool enabled) {
    if (m_adsManager) m_adsManager->EnableBannerAds(enabled);
}

bool Umbrella::AdsAccess::GetBannerAdsEnabled() const { return m_adsManager && m_adsManager->GetBannerAdsEnabled(); }

float Umbrella::AdsAccess::GetBannersHeight() const { return m_adsManager ? m_adsManager->GetBannersHeight() : 0.0f; }

void Umbrella::AdsAccess::SetBannerSizeToRegular() {
    if (m_adsManager) m_adsManager->SetBannerSizeToRegular();
}

void Umbrella::AdsAccess::SetBannerSizeToRectangular() {
    if (m_adsManager) m_adsManager->SetBannerSizeToRectangular();
}

void Umbrella::AdsAccess::SetBannerBackgroundColor(const engine::Color& color) {
    if (m_adsManager) m_adsManager->SetBannerBackgroundColor(color);
}

bool Umbrella::AdsAccess::IsAdShowing() noexcept { return ZRAds::Ads::AdSystemBase::IsAdShowing(); }

std::optional<Utils::JsonObject> Umbrella::AdsAccess::GetProvidersWaterfallStatus() const {
    if (!m_adsManager) return Utils::JsonObject{};
    Utils::JsonObject statusByProvider;
    for (const ZRAds::Ads::AdsProviderBase* provider : m_adsManager->GetProvidersInProject()) {
        if (std::optional<Utils::JsonObject> status = provider->GetWaterfallStatusData())
            statusByProvider.Set(provider->GetProviderName(), std::move(*status));
    }
    if (statusByProvider.Count() == 0) return std::nullopt;
    return statusByProvider;
}

}  // namespace ZRCore
