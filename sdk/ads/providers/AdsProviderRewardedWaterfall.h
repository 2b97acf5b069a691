/*
 * Binds the format waterfall template to rewarded video: bids come from each provider's reward
 * record, and competitor data goes to its rewarded slot.
 */
#pragma once

#include "sdk/ads/providers/AdsProviderFormatWaterfall.h"

namespace ZRAds::Ads {

// The rewarded-video system's waterfall.
class AdsProviderRewardedWaterfall final
    : public AdsProviderFormatWaterfall<&AdsProviderBase::GetCoreRewardImpressionData,
                                        &AdsProviderBase::SetCompetitorDataRewarded> {
public:
    AdsProviderRewardedWaterfall() : AdsProviderFormatWaterfall("Reward") {}
};

}  // namespace ZRAds::Ads
