/*
 * Binds the format waterfall template to native ads, so the record read and the competitor data
 * written are each provider's native ones.
 */
#pragma once

#include "sdk/ads/providers/AdsProviderFormatWaterfall.h"

namespace ZRAds::Ads {

// The native system's waterfall.
class AdsProviderNativeWaterfall final
    : public AdsProviderFormatWaterfall<&AdsProviderBase::GetCoreNativeImpressionData,
                                        &AdsProviderBase::SetCompetitorDataNative> {
public:
    AdsProviderNativeWaterfall() : AdsProviderFormatWaterfall("Native") {}
};

}  // namespace ZRAds::Ads
