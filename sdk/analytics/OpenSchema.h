#pragma once

#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics {

// An analytics event that stays open and collects values until it is closed.
class OpenSchema : public BaseSchema {
protected:
    OpenSchema() = default;
};

}  // namespace ZRAnalytics::Analytics
