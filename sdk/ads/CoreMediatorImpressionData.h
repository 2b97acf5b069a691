#pragma once

#include <optional>
#include <string>

namespace ZRAds::Ads {

// What the mediation SDK reports about a paid impression.
struct CoreMediatorImpressionData {
    // The mediation service that served the ad.
    std::string MediatorName;
    std::string AdNetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormatStandard;
    // USD; absent counts as 0.
    std::optional<double> Revenue;
};

}  // namespace ZRAds::Ads
