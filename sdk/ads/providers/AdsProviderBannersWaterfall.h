/*
 * Ties the shared per-format waterfall to the providers' banner record getter and banner
 * competitor setter, with "Banner" as its log name.
 */
#pragma once

#include "sdk/ads/providers/AdsProviderFormatWaterfall.h"

namespace ZRAds::Ads {

// The banner system's waterfall.
class AdsProviderBannersWaterfall final
    : public AdsProviderFormatWaterfall<&AdsProviderBase::GetCoreBannerImpressionData,
                                        &AdsProviderBase::SetCompetitorDataBanner> {
public:
    AdsProviderBannersWaterfall() : AdsProviderFormatWaterfall("Banner") {}
};

}  // namespace ZRAds::Ads
