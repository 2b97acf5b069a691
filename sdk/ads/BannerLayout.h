#pragma once

#include <cstdint>

namespace ZRAds::Ads {

// Banner shapes and places; both start at 1, no value is 0. The banner system names them as its own
// (AdSystemBanners::BannerSize, AdSystemBanners::BannerPosition); they live here so that the
// providers, which the banner system holds, can take them too.
enum class BannerSize : std::int32_t { REGULAR = 1, LARGE = 2, RECTANGULAR = 3, SMART = 4 };
enum class BannerPosition : std::int32_t { TOP = 1, BOTTOM = 2 };

}  // namespace ZRAds::Ads
