#pragma once

#include <cstdint>

namespace ZRAds {

// The ad format that an ad event concerns.
enum class AdType : std::int32_t { UNKNOWN = 0, INTERSTITIAL = 1, REWARD = 2, BANNER = 3 };

}  // namespace ZRAds
