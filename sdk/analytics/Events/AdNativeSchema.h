#pragma once

#include <string>

#include "sdk/analytics/Events/AdSchema.h"

namespace ZRAnalytics::Analytics {

// "ad_native": something happened to a native ad.
class AdNativeSchema : public AdSchema {
public:
    explicit AdNativeSchema(const std::string& mediator);
};

}  // namespace ZRAnalytics::Analytics
