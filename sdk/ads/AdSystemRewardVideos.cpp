/*
 * Gives the shared ad system base its rewarded-video parts: waterfall type, analytics schema and
 * impression data. A show request records its location, which schemas made later pick up.
 */
#include "sdk/ads/AdSystemRewardVideos.h"

#include "sdk/ads/AdsProviderRewardedWaterfall.h"
#include "sdk/analytics/Events/AdRewardSchema.h"

namespace ZRAds::Ads {

void AdSystemRewardVideos::InitialiseProviders(const std::vector<AdsProviderBase*>& providers) {
    FillWaterfall<AdsProviderRewardedWaterfall>(providers);
}

std::unique_ptr<ZRAnalytics::Analytics::AdSchema> AdSystemRewardVideos::GetNewAdSchema() {
    return std::make_unique<ZRAnalytics::Analytics::AdRewardSchema>(GetMediatorName(), m_currentAdLocation);
}

void AdSystemRewardVideos::SetAdUniqueIDToSchema(ZRAnalytics::Analytics::AdSchema& schema) {
    SetAdUniqueIDFrom(schema, &AdsProviderBase::GetCoreRewardImpressionData);
}

void AdSystemRewardVideos::ShowRewardAd(const std::string& location, std::function<void(VideoResult)> onFinish) {
    m_currentAdLocation = location;
    // Runs inside the call, so the requester has its result before ShowRewardAd returns; an empty
    // callback is skipped.
    if (onFinish) onFinish(VideoResult::Failed);
}

}  // namespace ZRAds::Ads
