#pragma once

#include <cstdint>

namespace ZRAds::Ads {

// How a rewarded video ended; only Finished pays. The ads manager names it as its own
// (AdsManager::VideoResult).
enum class VideoResult : std::int32_t { Failed = 0, FailedNoInternet = 1, Skipped = 2, Finished = 3 };

}  // namespace ZRAds::Ads
