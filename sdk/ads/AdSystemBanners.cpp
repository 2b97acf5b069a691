/*
 * Fills the banner waterfall, derives one banner height from its providers and passes layout
 * settings on to them. InitialiseProviders has to run before the setters, since they reach only
 * providers already in the waterfall.
 */
#include "sdk/ads/AdSystemBanners.h"

#include <algorithm>

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdsProviderBannersWaterfall.h"
#include "sdk/analytics/Events/AdBannerSchema.h"

namespace ZRAds::Ads {

void AdSystemBanners::InitialiseProviders(const std::vector<AdsProviderBase*>& providers) {
    FillWaterfall<AdsProviderBannersWaterfall>(providers);
    ForEachProvider([this](const AdsProviderBase& provider) {
        // Keeps the tallest banner: heights of 50 and 90 give 90. The maximum starts from the
        // stored value, so initialising again can raise it but not lower it.
        m_maxBannersHeight = std::max(m_maxBannersHeight, provider.GetBannerHeight());
    });
    // Raised last, so a subscriber that reads GetBannerHeight gets the new height.
    AdEvents::SendOnBannersStatusChangedEvent();
}

std::unique_ptr<ZRAnalytics::Analytics::AdSchema> AdSystemBanners::GetNewAdSchema() {
    return std::make_unique<ZRAnalytics::Analytics::AdBannerSchema>(GetMediatorName());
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

}  // namespace ZRAds::Ads
