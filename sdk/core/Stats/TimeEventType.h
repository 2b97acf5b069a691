#pragma once

#include <cstdint>

namespace ZRCore::Stats {

// What kept the player from gameplay during a stretch of the analytics session.
enum class TimeEventType : std::int32_t { INTERSTITIAL = 0, REWARD = 1, PAUSE = 2 };

}  // namespace ZRCore::Stats
