#include "sdk/ads/AdsManager.h"

namespace ZRAds::Ads {

bool AdsManager::CanShowInterstitial(const std::string& /*location*/, bool /*skipCoolDown*/) { return false; }

void AdsManager::TryToShowInterstitial(const std::string& /*location*/, std::function<void()> /*onFinish*/,
                                       bool /*skipCoolDown*/) {}

void AdsManager::ShowRewardAdAd(const std::string& /*location*/, std::function<void(VideoResult)> /*onFinish*/) {}

void AdsManager::EnableBannerAds(bool /*enabled*/) {}

bool AdsManager::GetBannerAdsEnabled() const { return false; }

float AdsManager::GetBannersHeight() const { return 0.0f; }

void AdsManager::SetBannerSizeToRegular() {}

void AdsManager::SetBannerSizeToRectangular() {}

void AdsManager::SetBannerBackgroundColor(const engine::Color& /*color*/) {}

}  // namespace ZRAds::Ads
