/*
 * Binds the format waterfall template to interstitials: the two member pointers name the provider
 * calls that read its interstitial record and store its competitor data.
 */
#pragma once

#include "sdk/ads/providers/AdsProviderFormatWaterfall.h"

namespace ZRAds::Ads {

// The interstitial system's waterfall.
class AdsProviderInterstitialWaterfall final
    : public AdsProviderFormatWaterfall<&AdsProviderBase::GetCoreInterstitialImpressionData,
                                        &AdsProviderBase::SetCompetitorDataInterstitial> {
public:
    AdsProviderInterstitialWaterfall() : AdsProviderFormatWaterfall("Interstitial") {}
};

}  // namespace ZRAds::Ads
