#pragma once

#include <string_view>

namespace ZRCore::Facebook {

// Names of the social SDK's custom events.
class CustomEvents {
public:
    // An ad-revenue milestone: the threshold in cents takes the place of "{0}".
    static constexpr std::string_view AD_REVENUE_Xc = "ad_revenue_{0}c";

    CustomEvents() = delete;
};

}  // namespace ZRCore::Facebook
