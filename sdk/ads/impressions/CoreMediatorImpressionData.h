#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/ads/impressions/AdFormat.h"

namespace ZRAds::Ads {

// What a provider's loaded or paid ad is worth and where it came from. A new record is built for
// every reader, so readers may keep it.
struct CoreMediatorImpressionData {
    CoreMediatorImpressionData() = default;
    CoreMediatorImpressionData(std::string adUnitIdentifier, std::optional<AdFormat> adFormat,
                               std::string adFormatStandard, std::string adFormatFromProvider,
                               std::optional<double> revenue, std::string jsonRepresentation, std::string mediatorName,
                               std::string adNetworkName, std::string adNetworkPlacementID, std::string adSegmentName)
        : AdUnitIdentifier(std::move(adUnitIdentifier)),
          AdFormat(adFormat),
          AdFormatStandard(std::move(adFormatStandard)),
          AdFormatFromProvider(std::move(adFormatFromProvider)),
          Revenue(revenue),
          JsonRepresentation(std::move(jsonRepresentation)),
          MediatorName(std::move(mediatorName)),
          AdNetworkName(std::move(adNetworkName)),
          AdNetworkPlacementID(std::move(adNetworkPlacementID)),
          AdSegmentName(std::move(adSegmentName)) {}

    // The provider's unique id of the loaded ad (not the mediation SDK's ad unit).
    std::string AdUnitIdentifier;
    std::optional<Ads::AdFormat> AdFormat;
    // "interstitial", "reward" or "banner".
    std::string AdFormatStandard;
    // The mediation SDK's ad unit as reported.
    std::string AdFormatFromProvider;
    // USD for one impression.
    std::optional<double> Revenue;
    // The provider's JSON description of the ad.
    std::string JsonRepresentation;
    // The mediation service that served the ad.
    std::string MediatorName;
    std::string AdNetworkName;
    std::string AdNetworkPlacementID;
    std::string AdSegmentName;
};

}  // namespace ZRAds::Ads
