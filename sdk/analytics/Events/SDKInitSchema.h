#pragma once

#include <cstdint>
#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "sdk_init": the outcome of the launch sequence, its context ("before_loading", "after_loading",
// "events_queue"), its duration, and on failure the report of the systems initialised so far.
class SDKInitSchema : public ClosedSchema {
public:
    // The report is sent only when not empty.
    SDKInitSchema(bool isInitialised, const std::string& context, const std::string& statusReport,
                  std::int64_t durationMs);
};

}  // namespace ZRAnalytics::Analytics
