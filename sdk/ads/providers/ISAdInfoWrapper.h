#pragma once

#include "platform/vendors/mediation/AdInfo.h"
#include "sdk/ads/impressions/ISImpressionDataWrapper.h"

namespace ZRAds::Ads {

// The mediation provider's pending ad, over the mediation SDK's ad information.
using ISAdInfoWrapper = ISImpressionDataWrapper<vendors::mediation::AdInfo>;

}  // namespace ZRAds::Ads
