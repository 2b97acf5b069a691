#pragma once

#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics {

// An analytics event that is sent as soon as it is built.
class ClosedSchema : public BaseSchema {
protected:
    ClosedSchema() = default;
};

}  // namespace ZRAnalytics::Analytics
