#pragma once

#include <cstdint>

namespace ZRAds::Ads {

// The format of a loaded or paid ad, as its impression record tells it.
enum class AdFormat : std::int32_t { INTERSTITIAL = 0, REWARD = 1, BANNER = 2, MREC = 3, NATIVE = 4 };

}  // namespace ZRAds::Ads
