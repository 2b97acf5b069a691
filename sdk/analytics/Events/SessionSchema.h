#pragma once

#include <cstdint>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "app_session": a session start or end, with the backend's name. An end carries the session's
// gameplay and ad time; a start carries the device-test results when the cross-promotion settings
// switch the low-end device test on.
class SessionSchema : public ClosedSchema {
public:
    enum class State : std::int32_t { STARTED, ENDED };

    explicit SessionSchema(State state);
};

}  // namespace ZRAnalytics::Analytics
